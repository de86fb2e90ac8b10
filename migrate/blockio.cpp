#include "migrate/blockio.h"

namespace migrate {

dos::IoResult<std::vector<std::uint8_t>> readAllRecords(dos::RecordFile& file) {
    dos::IoResult<std::vector<std::uint8_t>> result;
    const auto count = file.recordCount();
    if ((result.error = count.error)) return result;
    result.value.resize(static_cast<std::size_t>(count.value) * file.recordSize());
    if ((result.error = file.seek(0))) return result;
    result.error = file.readBlock(result.value);
    return result;
}

dos::IoError BlockWriter::append(std::span<const std::uint8_t> record) {
    if (record.size() != file_.recordSize())
        return dos::ioError(dos::ioDiskWriteError, "write " + file_.path() + ": buffer is not one record");
    held_.insert(held_.end(), record.begin(), record.end());
    return held_.size() == file_.recordSize() * BLOCKRECORDS ? flush() : dos::IoError{};
}

dos::IoError BlockWriter::flush() {
    if (auto error = file_.writeBlock(held_)) return error;
    held_.clear();
    return {};
}

std::int64_t BlockWriter::position() const {
    return file_.position() + static_cast<std::int64_t>(held_.size() / file_.recordSize());
}

}  // namespace migrate
