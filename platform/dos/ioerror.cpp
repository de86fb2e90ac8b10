/*
 * Translates errno values into DOS error numbers and pairs each with a one-line reason.
 */
#include "platform/dos/ioerror.h"

#include <cerrno>
#include <cstring>

namespace dos {

namespace {

// writing matters only for values not listed: ENOSPC becomes 101 when writing and 100 when
// reading, while ENOENT is 2 either way.
int dosCodeFor(int err, bool writing) {
    switch (err) {
    case ENOENT: return ioFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ioPathNotFound;
    case EMFILE:
    case ENFILE: return ioTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return ioAccessDenied;
    case EBADF: return ioInvalidHandle;
    default: return writing ? ioDiskWriteError : ioDiskReadError;
    }
}

}  // namespace

IoError ioErrorFromErrno(int err, const std::string& what, const std::string& path,
                         bool writing) {
    // The system's text keeps apart errors that share one DOS number.
    return {dosCodeFor(err, writing), what + " " + path + ": " + std::strerror(err)};
}

IoError ioError(int code, std::string message) { return {code, std::move(message)}; }

}  // namespace dos
