#pragma once
// Replacing a file's contents where no new file can be made beside it (a directory the
// user may write files in but not add to): the file itself is overwritten, but only
// once the room for the new contents is reserved, so a full disk leaves it as it was.
#include <string>
#include <string_view>

#include "platform/dos/ioerror.h"

namespace dos {

// Makes the existing regular file at exactly path hold bytes. When the room cannot be
// had, the error comes back and the file is unchanged.
IoError overwriteInPlace(const std::string& path, std::string_view bytes);

}  // namespace dos
