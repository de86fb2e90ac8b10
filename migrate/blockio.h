#pragma once
// Appending records BLOCKRECORDS at a time costs one system call per block instead of
// one per record.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/dos/ioerror.h"
#include "platform/dos/recordfile.h"

namespace migrate {

inline constexpr std::size_t BLOCKRECORDS = 512;

// Appends records at the position of `file` (which the writer alone moves meanwhile).
// Records are held until a block is full; flush() writes what is held. position()
// counts every record appended, written or held, like the file's own position.
class BlockWriter {
public:
    explicit BlockWriter(dos::RecordFile& file) : file_(file) {}

    dos::IoError append(std::span<const std::uint8_t> record);
    dos::IoError flush();
    std::int64_t position() const;

private:
    dos::RecordFile& file_;
    std::vector<std::uint8_t> held_;
};

}  // namespace migrate
