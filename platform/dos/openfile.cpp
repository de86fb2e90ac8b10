/*
 * Opens a path only if it is a regular file, and feeds such a file to a callback piece by piece.
 */
#include "platform/dos/openfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace dos {

IoResult<int> openRegularFile(const std::string& path, int flags) {
    // O_NONBLOCK keeps the open from waiting on a pipe that has no writer; it is taken off again
    // once the type is known. 0666 counts only when flags create the file.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return {-1, ioErrorFromErrno(errno, "open", path)};
    struct stat st {};
    // Checking the descriptor, not the path, judges the very file that was opened.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {-1, ioError(ioAccessDenied, "open " + path + ": not a regular file")};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return {fd, {}};
}

IoResult<bool> readRegularFile(const std::string& path, const std::function<bool(std::string_view)>& take) {
    const auto opened = openRegularFile(path, O_RDONLY);
    if (opened.error) return {false, opened.error};
    // Closes the descriptor on each return, and also if take throws.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } const file{opened.value};
    const int fd = file.fd;
    std::array<char, 65536> piece;
    for (;;) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {false, ioErrorFromErrno(errno, "read", path)};
        if (n == 0) return {true, {}};
        // The view is valid only during the call, as the next read overwrites piece. A false from
        // take ends the reading with value false and no error; an empty file gives true without a
        // call.
        if (!take(std::string_view(piece.data(), static_cast<std::size_t>(n)))) return {false, {}};
    }
}

}  // namespace dos
