/*
 * Keeps a descriptor, a record number and the path of the open file, and turns record numbers into
 * byte offsets only when data is moved. The read and write methods all go through transfer, which
 * checks the buffer size, repeats partial system calls and advances the position only when the
 * whole amount has been moved. The descriptor is owned by exactly one object: a move hands it over
 * and leaves the source closed, and -1 marks a closed file.
 */
#include "platform/dos/recordfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <utility>

#include "platform/dos/names.h"
#include "platform/dos/openfile.h"

namespace dos {

RecordFile::RecordFile(std::size_t recordSize) : recordSize_(recordSize) {
    // The record size is a divisor in transfer and recordCount, so zero is refused here once.
    if (recordSize == 0) throw std::invalid_argument("RecordFile: record size 0");
}

RecordFile::~RecordFile() { close(); }

RecordFile::RecordFile(RecordFile&& other) noexcept
    : recordSize_(other.recordSize_),
      fd_(std::exchange(other.fd_, -1)),
      position_(std::exchange(other.position_, 0)),
      path_(std::move(other.path_)) {
    // A moved-from string has an unspecified value; clearing it keeps the rule that path() is
    // empty when closed.
    other.path_.clear();
}

RecordFile& RecordFile::operator=(RecordFile&& other) noexcept {
    if (this != &other) {
        // The file held so far must be closed before fd_ is replaced, or its descriptor would
        // leak. An error from that close is dropped.
        close();
        recordSize_ = other.recordSize_;
        fd_ = std::exchange(other.fd_, -1);
        position_ = std::exchange(other.position_, 0);
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

IoError RecordFile::notOpen(const char* what) const {
    return ioError(ioFileNotOpen, std::string(what) + ": file not open");
}

IoError RecordFile::openResolved(const std::string& path, int flags) {
    const auto opened = openRegularFile(path, flags);
    if (opened.error) return opened.error;
    // The members are set only after a successful open, so a failure leaves the object closed, as
    // the callers' close() made it.
    fd_ = opened.value;
    position_ = 0;
    path_ = path;
    return {};
}

IoError RecordFile::open(const std::string& path, Access access) {
    close();
    auto found = findExisting(path);
    if (!found) return ioError(ioFileNotFound, "open " + path + ": no such file");
    // The name that was found is opened, not the one asked for, and it becomes path().
    return openResolved(*found, access == Access::readWrite ? O_RDWR : O_RDONLY);
}

IoError RecordFile::create(const std::string& path) {
    close();
    return openResolved(path, O_RDWR | O_CREAT | O_TRUNC);
}

IoError RecordFile::close() {
    if (fd_ < 0) return {};
    // The object counts as closed before ::close runs, so even a failing close is not repeated on
    // a descriptor number that may already belong to another file. The path is moved out first for
    // the error message.
    int fd = std::exchange(fd_, -1);
    std::string path = std::move(path_);
    path_.clear();
    position_ = 0;
    if (::close(fd) != 0) return ioErrorFromErrno(errno, "close", path, true);
    return {};
}

IoError RecordFile::seek(std::int64_t record) {
    if (fd_ < 0) return notOpen("seek");
    if (record < 0) return ioError(ioDiskReadError, "seek " + path_ + ": before the start");
    // No system call is made here; transfer computes the offset from this number. That is why a
    // position past the end is accepted.
    position_ = record;
    return {};
}

IoError RecordFile::transfer(std::uint8_t* data, std::size_t size, bool writing, Amount amount) {
    const char* what = writing ? "write" : "read";
    const int failure = writing ? ioDiskWriteError : ioDiskReadError;
    if (fd_ < 0) return notOpen(what);
    // An empty buffer is refused for a single record but passes as a block of zero records, since
    // 0 is a multiple of any size.
    if (amount == Amount::oneRecord && size != recordSize_)
        return ioError(failure, std::string(what) + " " + path_ + ": buffer is not one record");
    if (size % recordSize_ != 0)
        return ioError(failure, std::string(what) + " " + path_ + ": buffer is not whole records");
    // Record 3 with 128-byte records starts at byte 384. pread and pwrite take this offset, so the
    // descriptor's own file position is never used.
    auto offset = static_cast<off_t>(position_ * static_cast<std::int64_t>(recordSize_));
    // A write that fails part-way past the end (a full disk) is cut back off, so the file
    // never ends in a piece of a record.
    struct stat before {};
    if (writing && ::fstat(fd_, &before) != 0) return ioErrorFromErrno(errno, what, path_, writing);
    // Passes the error through and, if the write would have reached past the old end, restores the
    // old length. A failed write wholly inside the file leaves the length alone, though bytes
    // already written there stay.
    const auto cutBack = [&](IoError error) {
        if (writing && offset + static_cast<off_t>(size) > before.st_size) (void)!::ftruncate(fd_, before.st_size);
        return error;
    };
    for (std::size_t done = 0; done < size;) {
        auto at = offset + static_cast<off_t>(done);
        ssize_t n = writing ? ::pwrite(fd_, data + done, size - done, at)
                            : ::pread(fd_, data + done, size - done, at);
        // A signal that arrives before anything is moved only means trying again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return cutBack(ioErrorFromErrno(errno, what, path_, writing));
        if (n == 0)  // end of file when reading; nothing taken (a full disk) when writing
            return cutBack(ioError(failure, std::string(what) + " " + path_ + ": short " + what +
                                                " at record " + std::to_string(position_)));
        done += static_cast<std::size_t>(n);
    }
    // Reached only when all bytes have been moved, so after an error the position still names the
    // record where the transfer began.
    position_ += static_cast<std::int64_t>(size / recordSize_);
    return {};
}

IoError RecordFile::read(std::span<std::uint8_t> record) {
    return transfer(record.data(), record.size(), false, Amount::oneRecord);
}

// transfer only hands the buffer to pwrite when writing, which does not change it.
IoError RecordFile::write(std::span<const std::uint8_t> record) {
    return transfer(const_cast<std::uint8_t*>(record.data()), record.size(), true, Amount::oneRecord);
}

IoError RecordFile::readBlock(std::span<std::uint8_t> records) {
    return transfer(records.data(), records.size(), false, Amount::wholeRecords);
}

IoError RecordFile::writeBlock(std::span<const std::uint8_t> records) {
    return transfer(const_cast<std::uint8_t*>(records.data()), records.size(), true, Amount::wholeRecords);
}

IoResult<std::int64_t> RecordFile::sizeBytes() const {
    if (fd_ < 0) return {0, notOpen("size")};
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return {0, ioErrorFromErrno(errno, "size", path_)};
    return {static_cast<std::int64_t>(st.st_size), {}};
}

IoResult<std::int64_t> RecordFile::recordCount() const {
    auto size = sizeBytes();
    if (size.error) return size;
    // Integer division drops a partial record: 1000 bytes of 128-byte records count as 7.
    return {size.value / static_cast<std::int64_t>(recordSize_), {}};
}

}  // namespace dos
