/*
 * Backs an object stream with a POSIX file descriptor. The constructor leaves either an open
 * descriptor in fd_, or -1 there and an errno value in openError_, so a failed open throws
 * nothing. Reading and writing loop over partial transfers and turn failures into StreamError.
 * Both move the descriptor's one file offset, so a write lands where the last read or write
 * stopped.
 */
#include "platform/objects/filestream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace objects {

namespace {

int openFlags(TFileStream::Mode mode) {
    switch (mode) {
        case TFileStream::Mode::readOnly: return O_RDONLY;
        case TFileStream::Mode::readWrite: return O_RDWR;
        case TFileStream::Mode::create: return O_RDWR | O_CREAT | O_TRUNC;
    }
    return O_RDONLY;
}

// Takes its reason from errno, so call it straight after the failed system call.
StreamError ioError(StreamError::Kind kind, const char* what) {
    return StreamError(kind, std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

TFileStream::TFileStream(const TStreamRegistry& registry, const std::string& path, Mode mode)
    : TStream(registry) {
    // Without waiting: a pipe or device under the name is refused, not waited on.
    const int fd = ::open(path.c_str(), openFlags(mode) | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        openError_ = errno;
        return;
    }
    struct stat st {};
    // Checks the opened descriptor rather than the path, so the answer is about the very file that
    // will be used.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        openError_ = EINVAL;
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // Set last, so isOpen() stays false after each early return above.
    fd_ = fd;
}

TFileStream::~TFileStream() { close(); }

void TFileStream::close() {
    if (fd_ >= 0) ::close(fd_);
    // Makes a second close(), such as the destructor's, do nothing.
    fd_ = -1;
}

std::size_t TFileStream::readSome(void* dst, std::size_t n) {
    if (fd_ < 0) throw StreamError(StreamError::Kind::read, "the file is not open");
    auto* p = static_cast<char*>(dst);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t r = ::read(fd_, p + done, n - done);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) throw ioError(StreamError::Kind::read, "reading failed");
        // End of file: the short count goes back to readBytes(), which makes it an error.
        if (r == 0) break;
        done += static_cast<std::size_t>(r);
    }
    return done;
}

void TFileStream::writeAll(const void* src, std::size_t n) {
    if (fd_ < 0) throw StreamError(StreamError::Kind::write, "the file is not open");
    const auto* p = static_cast<const char*>(src);
    std::size_t done = 0;
    while (done < n) {
        const ssize_t w = ::write(fd_, p + done, n - done);
        if (w < 0 && errno == EINTR) continue;
        // A result of 0 counts as failure too, since retrying it could loop forever.
        if (w <= 0) throw ioError(StreamError::Kind::write, "writing failed");
        done += static_cast<std::size_t>(w);
    }
}

}  // namespace objects
