/*
 * Walks a record file block by block through one reused buffer, so a record's span is valid only
 * during the call to take. The record count is read once, before the loop.
 */
#include "platform/dos/recordblocks.h"

#include <algorithm>
#include <vector>

namespace dos {

IoError forEachRecord(RecordFile& file, std::int64_t first,
                      const std::function<bool(std::span<const std::uint8_t> record)>& take) {
    const auto count = file.recordCount();
    if (count.error) return count.error;
    if (auto error = file.seek(first)) return error;
    const std::size_t size = file.recordSize();
    std::vector<std::uint8_t> block;
    for (std::int64_t at = first; at < count.value; at += static_cast<std::int64_t>(RECORDSPERBLOCK)) {
        // The last block is cut to what remains: 1100 records from 0 are read as 512, 512 and 76.
        const auto records =
            static_cast<std::size_t>(std::min<std::int64_t>(count.value - at, RECORDSPERBLOCK));
        block.resize(records * size);
        if (auto error = file.readBlock(block)) return error;
        for (std::size_t i = 0; i < records; ++i)
            if (!take(std::span(block).subspan(i * size, size))) return {};
    }
    return {};
}

}  // namespace dos
