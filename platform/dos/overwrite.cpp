/*
 * Replaces the bytes of an existing file through one descriptor, in a fixed order: reserve room
 * for any growth, write from offset 0, cut to the new length, fsync, close. The reservation has to
 * come first, because up to that point the old contents can still be kept whole. The first error
 * skips the later steps except the close and is the one returned.
 */
#include "platform/dos/overwrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/dos/openfile.h"

namespace dos {

namespace {

IoError writeAt(int fd, std::string_view bytes, const std::string& path) {
    for (off_t at = 0; !bytes.empty();) {
        // pwrite may take fewer bytes than offered: if 4 of 10 are taken, the next round offers
        // the remaining 6 at offset 4.
        const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ioErrorFromErrno(errno, "write", path, true);
        if (n == 0) return ioError(ioDiskWriteError, "write " + path + ": short write");
        bytes.remove_prefix(static_cast<std::size_t>(n));
        at += n;
    }
    return {};
}

// Reserves the blocks a file of size bytes needs; on failure the file keeps its length
// and its bytes (posix_fallocate never changes what is already there).
IoError reserve(int fd, off_t oldSize, off_t size, const std::string& path) {
    if (size <= oldSize) return {};
    // Only the growth is asked for, so going from 100 to 250 bytes reserves 150 from offset 100.
    // The error number is the return value, not errno.
    const int err = ::posix_fallocate(fd, oldSize, size - oldSize);
    if (err == 0) return {};
    (void)!::ftruncate(fd, oldSize);
    return ioErrorFromErrno(err, "write", path, true);
}

}  // namespace

IoError overwriteInPlace(const std::string& path, std::string_view bytes) {
    const auto opened = openRegularFile(path, O_WRONLY);
    if (opened.error) return opened.error;
    const int fd = opened.value;
    struct stat st {};
    IoError error;
    if (::fstat(fd, &st) != 0) error = ioErrorFromErrno(errno, "write", path, true);
    const auto size = static_cast<off_t>(bytes.size());
    if (!error) error = reserve(fd, st.st_size, size, path);
    if (!error) error = writeAt(fd, bytes, path);
    // When the new contents are shorter, this removes the old tail left behind them.
    if (!error && ::ftruncate(fd, size) != 0) error = ioErrorFromErrno(errno, "write", path, true);
    if (!error && ::fsync(fd) != 0) error = ioErrorFromErrno(errno, "write", path, true);
    if (::close(fd) != 0 && !error) error = ioErrorFromErrno(errno, "close", path, true);
    return error;
}

}  // namespace dos
