/*
 * Gathers records in memory and writes them to the file a block at a time. The caller must flush
 * at the end, since destroying the writer does not.
 */
#include "migrate/blockio.h"

#include <algorithm>
#include <utility>

namespace migrate {

BlockWriter::BlockWriter(dos::RecordFile& file)
    : file_(file), block_(std::make_unique_for_overwrite<std::uint8_t[]>(BLOCKRECORDS * file.recordSize())) {}

dos::IoError BlockWriter::append(std::span<const std::uint8_t> record) {
    if (record.size() != file_.recordSize())
        return dos::ioError(dos::ioDiskWriteError, "write " + file_.path() + ": buffer is not one record");
    std::copy(record.begin(), record.end(), room().begin());
    return keep();
}

// keep() empties a full block, so held_ is below 512 here and the room fits.
std::span<std::uint8_t> BlockWriter::room() { return {block_.get() + held_ * file_.recordSize(), file_.recordSize()}; }

dos::IoError BlockWriter::keep() {
    ++held_;
    return held_ == BLOCKRECORDS ? flush() : dos::IoError{};
}

dos::IoError BlockWriter::flush() {
    // Zeroed before the write, so a failed block is not written again.
    const std::size_t records = std::exchange(held_, 0);
    return file_.writeBlock({block_.get(), records * file_.recordSize()});
}

std::int64_t BlockWriter::position() const { return file_.position() + static_cast<std::int64_t>(held_); }

}  // namespace migrate
