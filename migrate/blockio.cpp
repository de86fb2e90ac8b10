/*
 * Gathers records in memory and writes them in blocks; the caller must finish with flush(), as no
 * destructor writes a partial block.
 */
#include "migrate/blockio.h"

namespace migrate {

dos::IoError BlockWriter::append(std::span<const std::uint8_t> record) {
    if (record.size() != file_.recordSize())
        return dos::ioError(dos::ioDiskWriteError, "write " + file_.path() + ": buffer is not one record");
    held_.insert(held_.end(), record.begin(), record.end());
    return held_.size() == file_.recordSize() * BLOCKRECORDS ? flush() : dos::IoError{};
}

dos::IoError BlockWriter::flush() {
    // A failed write returns before the clear, so the records stay held.
    if (auto error = file_.writeBlock(held_)) return error;
    held_.clear();
    return {};
}

std::int64_t BlockWriter::position() const {
    return file_.position() + static_cast<std::int64_t>(held_.size() / file_.recordSize());
}

}  // namespace migrate
