#pragma once
// Runs of records moved in blocks: BLOCKRECORDS records of one file travel as one record
// of a second view of the same file, whose record size is BLOCKRECORDS times theirs, so
// a run costs one system call instead of one per record. What does not fill a block goes
// through the file itself, record by record.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/dos/ioerror.h"
#include "platform/dos/recordfile.h"

namespace migrate {

inline constexpr std::size_t BLOCKRECORDS = 512;

// Every whole record of the open `file`, from record 0, in one buffer. Leaves the file
// positioned after its last record.
dos::IoResult<std::vector<std::uint8_t>> readAllRecords(dos::RecordFile& file);

// Appends records to a file just created (empty, at record 0). Records are held until a
// block is full; flush() writes what is held. position() counts every record appended,
// written or held, like the file's own position.
class BlockWriter {
public:
    explicit BlockWriter(dos::RecordFile& file) : file_(file) {}

    dos::IoError append(std::span<const std::uint8_t> record);
    dos::IoError flush();
    std::int64_t position() const;

private:
    dos::IoError writeBlock();

    dos::RecordFile& file_;
    dos::RecordFile blocks_{file_.recordSize() * BLOCKRECORDS};  // opened with the first full block
    std::vector<std::uint8_t> held_;
    std::int64_t written_ = 0;  // records already in the file
};

}  // namespace migrate
