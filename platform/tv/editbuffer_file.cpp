// Loading and saving an editor buffer.
#include "platform/tv/editbuffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <string>
#include <utility>

#include "platform/dos/names.h"
#include "platform/dos/openfile.h"
#include "platform/dos/overwrite.h"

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

EditFileResult EditBuffer::load(const std::string& path, std::size_t memoryLimit) {
    const auto found = dos::findExisting(path);
    if (!found) {
        setText({});
        return {EditFileStatus::notFound, "no file " + path};
    }
    const EditFileResult tooLarge{EditFileStatus::outOfMemory, *found + " does not fit in memory"};
    EditBuffer loaded;
    try {
        // Lines are counted as the text comes in, so a file of many short lines is
        // refused before it has cost more than it may.
        std::string data;
        std::size_t lines = 1;
        const auto read = dos::readRegularFile(*found, [&](std::string_view piece) {
            lines += static_cast<std::size_t>(std::count(piece.begin(), piece.end(), '\n'));
            if (memoryFor(data.size() + piece.size(), lines) > memoryLimit) return false;
            data.append(piece);
            return true;
        });
        if (read.error) return {EditFileStatus::readFailed, read.error.message};
        if (!read.value) return tooLarge;
        loaded.setText(data);
    } catch (const std::bad_alloc&) {
        return tooLarge;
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
        // A directory we may not add files to: the file itself is overwritten once the
        // room is reserved. The text stays in the buffer, still marked modified, should
        // that fail.
        if (const dos::IoError error = dos::overwriteInPlace(target, bytes))
            return {EditFileStatus::writeFailed, error.message};
        modified_ = false;
        return {};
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
