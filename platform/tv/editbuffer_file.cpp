// Loading and saving an editor buffer.
#include "platform/tv/editbuffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <utility>

#include "platform/dos/names.h"

namespace tv {

namespace {

EditFileResult failure(EditFileStatus status, const std::string& what, const std::string& path) {
    return {status, what + " " + path + ": " + std::strerror(errno)};
}

// Writes all of data to fd; false with errno set on failure.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Creates a file beside target that no one else uses, for the new text; -1 when the
// directory does not let us.
int createTemporary(const std::string& target, std::string& tempPath) {
    const std::filesystem::path t(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = (t.parent_path() / ("." + t.filename().string() + "." + std::to_string(::getpid()) +
                                       "-" + std::to_string(attempt) + ".tmp"))
                       .string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

EditFileResult EditBuffer::load(const std::string& path) {
    const auto found = dos::findExisting(path);
    if (!found) {
        setText({});
        return {EditFileStatus::notFound, "no file " + path};
    }
    // Non-blocking, so a pipe or device under the name cannot hang the program before
    // it is found not to be a file.
    const int fd = ::open(found->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return failure(EditFileStatus::readFailed, "cannot open", *found);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {EditFileStatus::readFailed, *found + " is not a file"};
    }
    EditBuffer loaded;
    try {
        std::string data;
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                EditFileResult r = failure(EditFileStatus::readFailed, "cannot read", *found);
                ::close(fd);
                return r;
            }
            if (n == 0) break;
            data.append(chunk, static_cast<std::size_t>(n));
        }
        ::close(fd);
        loaded.setText(data);
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return {EditFileStatus::outOfMemory, *found + " does not fit in memory"};
    }
    *this = std::move(loaded);
    return {};
}

EditFileResult EditBuffer::save(const std::string& path) {
    if (path.empty()) return {EditFileStatus::createFailed, "no file name"};
    // Save over the existing file whatever the case of its name, and through a link to
    // the file it points at, so the link stays a link.
    std::string target = dos::findExisting(path).value_or(path);
    std::error_code ec;
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed) target = std::filesystem::canonical(target, ec).string();
    if (ec) return {EditFileStatus::createFailed, "cannot resolve " + path + ": " + ec.message()};

    const std::string bytes = text();
    std::string temp;
    const int fd = createTemporary(target, temp);
    if (fd < 0) {
        if (!existed) return failure(EditFileStatus::createFailed, "cannot create", target);
        // A directory we may not add files to: write the file itself in place. The text
        // stays in the buffer, still marked modified, should that write fail.
        const int direct = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (direct < 0) return failure(EditFileStatus::createFailed, "cannot create", target);
        const bool written = writeAll(direct, bytes);
        EditFileResult r = written ? EditFileResult{} : failure(EditFileStatus::writeFailed, "cannot write", target);
        if (::close(direct) != 0 && written) r = failure(EditFileStatus::writeFailed, "cannot write", target);
        if (r.ok()) modified_ = false;
        return r;
    }
    if (existed) ::fchmod(fd, old.st_mode & 07777);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        EditFileResult r = failure(EditFileStatus::writeFailed, "cannot write", target);
        ::unlink(temp.c_str());
        return r;
    }
    modified_ = false;
    return {};
}

}  // namespace tv
