#pragma once
// Appending records BLOCKRECORDS at a time costs one system call per block instead of
// one per record.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/dos/ioerror.h"
#include "platform/dos/recordfile.h"

namespace migrate {

inline constexpr std::size_t BLOCKRECORDS = 512;

// Appends records at the position of `file` (which the writer alone moves meanwhile).
// Records are held until a block is full; flush() writes what is held. position()
// counts every record appended, written or held, like the file's own position. A block
// that cannot be written is dropped with the error: the file is to be given up.
class BlockWriter {
public:
    explicit BlockWriter(dos::RecordFile& file);

    dos::IoError append(std::span<const std::uint8_t> record);
    // Room for the next record, for a caller that reads it straight into place; keep()
    // appends what the room holds. Room that is not kept is handed out again.
    std::span<std::uint8_t> room();
    dos::IoError keep();
    dos::IoError flush();
    std::int64_t position() const;

private:
    dos::RecordFile& file_;
    // Room for BLOCKRECORDS records, left uninitialised: pages of it that are never
    // filled cost no memory.
    std::unique_ptr<std::uint8_t[]> block_;
    std::size_t held_ = 0;  // records held in block_
};

}  // namespace migrate
