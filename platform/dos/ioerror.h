#pragma once
// The outcome of a DOS-style file operation: 0 for success, otherwise a DOS I/O error
// number with a one-line reason. Callers decide whether an error is fatal, shown or
// ignored; nothing here drops it silently.
#include <string>

namespace dos {

// DOS / runtime I/O error numbers used by this layer.
enum IoCode : int {
    ioOk = 0,
    ioFileNotFound = 2,
    ioPathNotFound = 3,
    ioTooManyOpenFiles = 4,
    ioAccessDenied = 5,
    ioInvalidHandle = 6,
    ioDiskReadError = 100,   // also a short read: fewer bytes than one record
    ioDiskWriteError = 101,
    ioFileNotOpen = 103,
};

struct IoError {
    int code = ioOk;
    std::string message;

    bool failed() const { return code != ioOk; }
    explicit operator bool() const { return failed(); }
};

// The error for errno value err after operation `what` on `path`. Errors that DOS has
// no number for become the read or write error of the operation (writing selects 101).
IoError ioErrorFromErrno(int err, const std::string& what, const std::string& path,
                         bool writing = false);

// An error with the given code and reason.
IoError ioError(int code, std::string message);

// A value together with the error of the operation that produced it; value is
// meaningful only when error is clear.
template <typename T>
struct IoResult {
    T value{};
    IoError error;
};

}  // namespace dos
