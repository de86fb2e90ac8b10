#pragma once
// Reading a run of records in large blocks: one system call per block instead of one
// per record.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/dos/ioerror.h"
#include "platform/dos/recordfile.h"

namespace dos {

inline constexpr std::size_t RECORDSPERBLOCK = 512;

// Hands every whole record from record `first` to the end of the file to take, in file
// order, until take returns false; the file is left positioned after the last block read.
// On a read error the records before it have been handed over and the error comes back.
IoError forEachRecord(RecordFile& file, std::int64_t first,
                      const std::function<bool(std::span<const std::uint8_t> record)>& take);

}  // namespace dos
