#pragma once
// A file of fixed-size records over a file descriptor, as DOS programs used them: open an
// existing file or create one, seek by record number, read or write one whole record or
// a block of consecutive records. Every operation reports its outcome as an IoError; a
// read that finds less than it asked for is an error (100), as under DOS.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/dos/ioerror.h"

namespace dos {

class RecordFile {
public:
    enum class Access { readOnly, readWrite };

    // recordSize must be at least 1.
    explicit RecordFile(std::size_t recordSize);
    ~RecordFile();  // closes the file; an error at that point is lost, so close() first
    RecordFile(RecordFile&& other) noexcept;
    RecordFile& operator=(RecordFile&& other) noexcept;
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    std::size_t recordSize() const { return recordSize_; }
    bool isOpen() const { return fd_ >= 0; }
    // The path of the open file as found on disk (its letter case may differ from the
    // name asked for); empty when closed.
    const std::string& path() const { return path_; }

    // Opens an existing regular file, matching its name case-insensitively, positioned
    // at record 0. A file already open is closed first.
    IoError open(const std::string& path, Access access = Access::readWrite);
    // Creates the file under exactly the name given (or empties the file of that name)
    // for reading and writing, positioned at record 0. A file already open is closed
    // first.
    IoError create(const std::string& path);
    IoError close();

    // Moves to record n (0-based). Positions past the end are allowed; a write there
    // extends the file.
    IoError seek(std::int64_t record);
    // The current record number.
    std::int64_t position() const { return position_; }
    // Reads the record at the current position into `record` (exactly recordSize bytes)
    // and advances. At or near the end of the file this fails with 100 and moves nothing.
    IoError read(std::span<std::uint8_t> record);
    // Writes one record (exactly recordSize bytes) at the current position and advances.
    IoError write(std::span<const std::uint8_t> record);
    // Reads or writes records.size() / recordSize() consecutive records from the current
    // position in one call and advances past them; the size must be a whole number of
    // records (none is allowed and does nothing). A block read that reaches the end of
    // the file fails with 100 and moves nothing; what was read stays in the buffer.
    IoError readBlock(std::span<std::uint8_t> records);
    IoError writeBlock(std::span<const std::uint8_t> records);

    // Whole records in the file (a trailing partial record is not counted).
    IoResult<std::int64_t> recordCount() const;
    IoResult<std::int64_t> sizeBytes() const;

private:
    IoError notOpen(const char* what) const;
    IoError openResolved(const std::string& path, int flags);
    enum class Amount { oneRecord, wholeRecords };
    // Reads or writes size bytes, which must be the amount of records asked for, at the
    // current position and advances past them.
    IoError transfer(std::uint8_t* data, std::size_t size, bool writing, Amount amount);

    std::size_t recordSize_;
    int fd_ = -1;
    std::int64_t position_ = 0;
    std::string path_;
};

}  // namespace dos
