#pragma once
// Opening and reading files whose names come from outside: a name may stand for a pipe
// or a device, and opening one of those for reading waits for a writer. Files are opened
// without waiting and refused unless they are regular files.
#include <functional>
#include <string>
#include <string_view>

#include "platform/dos/ioerror.h"

namespace dos {

// Opens the file at exactly path with the open(2) flags given (O_CLOEXEC is added); the
// value is the descriptor, which the caller closes. Anything but a regular file is
// refused with ioAccessDenied, without blocking.
IoResult<int> openRegularFile(const std::string& path, int flags);

// Reads the regular file at exactly path (opened as openRegularFile does) in pieces,
// handing each to take; value is false when take returned false and the reading stopped
// there, true at the end of the file. The file is closed however this ends, also when
// take throws.
IoResult<bool> readRegularFile(const std::string& path, const std::function<bool(std::string_view)>& take);

}  // namespace dos
