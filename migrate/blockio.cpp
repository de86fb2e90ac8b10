#include "migrate/blockio.h"

namespace migrate {

dos::IoResult<std::vector<std::uint8_t>> readAllRecords(dos::RecordFile& file) {
    dos::IoResult<std::vector<std::uint8_t>> result;
    const auto count = file.recordCount();
    if ((result.error = count.error)) return result;
    const std::size_t size = file.recordSize();
    auto& bytes = result.value;
    bytes.resize(static_cast<std::size_t>(count.value) * size);

    const std::int64_t fullBlocks = count.value / static_cast<std::int64_t>(BLOCKRECORDS);
    if (fullBlocks > 0) {
        dos::RecordFile blocks(size * BLOCKRECORDS);
        if ((result.error = blocks.open(file.path(), dos::RecordFile::Access::readOnly))) return result;
        for (std::int64_t b = 0; b < fullBlocks; ++b) {
            const auto at = static_cast<std::size_t>(b) * blocks.recordSize();
            if ((result.error = blocks.read(std::span(bytes).subspan(at, blocks.recordSize())))) return result;
        }
        if ((result.error = blocks.close())) return result;
    }
    const std::int64_t first = fullBlocks * static_cast<std::int64_t>(BLOCKRECORDS);
    if ((result.error = file.seek(first))) return result;
    for (std::int64_t n = first; n < count.value; ++n)
        if ((result.error = file.read(std::span(bytes).subspan(static_cast<std::size_t>(n) * size, size))))
            return result;
    return result;
}

dos::IoError BlockWriter::append(std::span<const std::uint8_t> record) {
    if (record.size() != file_.recordSize())
        return dos::ioError(dos::ioDiskWriteError, "write " + file_.path() + ": buffer is not one record");
    held_.insert(held_.end(), record.begin(), record.end());
    return held_.size() == blocks_.recordSize() ? writeBlock() : dos::IoError{};
}

dos::IoError BlockWriter::writeBlock() {
    if (!blocks_.isOpen())
        if (auto error = blocks_.open(file_.path())) return error;
    if (auto error = blocks_.seek(written_ / static_cast<std::int64_t>(BLOCKRECORDS))) return error;
    if (auto error = blocks_.write(held_)) return error;
    written_ += static_cast<std::int64_t>(BLOCKRECORDS);
    held_.clear();
    return {};
}

dos::IoError BlockWriter::flush() {
    const std::size_t size = file_.recordSize();
    if (auto error = file_.seek(written_)) return error;
    for (std::size_t at = 0; at < held_.size(); at += size) {
        if (auto error = file_.write(std::span(held_).subspan(at, size))) return error;
        ++written_;
    }
    held_.clear();
    return blocks_.close();
}

std::int64_t BlockWriter::position() const {
    return written_ + static_cast<std::int64_t>(held_.size() / file_.recordSize());
}

}  // namespace migrate
