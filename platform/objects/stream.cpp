/*
 * Encodes and decodes the values and objects of a stream over a byte back end. Typed reads and
 * writes go through readBytes() and writeBytes() to the back end's readSome() and writeAll().
 * put() writes a type number and lets the object write its fields; get() reads the number and
 * build() runs the registered loader, which may call back into the stream for nested objects.
 * TMemoryStream is the back end over a byte vector.
 */
#include "platform/objects/stream.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace objects {

void TStream::readBytes(void* dst, std::size_t n) {
    if (readSome(dst, n) != n) throw StreamError(StreamError::Kind::read, "the data ends early");
}

void TStream::writeBytes(const void* src, std::size_t n) { writeAll(src, n); }

std::uint8_t TStream::readByte() {
    std::uint8_t b = 0;
    readBytes(&b, 1);
    return b;
}

void TStream::writeByte(std::uint8_t b) { writeBytes(&b, 1); }

std::uint16_t TStream::readWord() {
    std::array<std::uint8_t, 2> b{};
    readBytes(b.data(), b.size());
    // The low byte comes first whatever the host's byte order: 0x34, 0x12 gives 0x1234.
    return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
}

void TStream::writeWord(std::uint16_t w) {
    const std::array<std::uint8_t, 2> b{static_cast<std::uint8_t>(w & 0xFF), static_cast<std::uint8_t>(w >> 8)};
    writeBytes(b.data(), b.size());
}

std::string TStream::readString() {
    std::string s(readByte(), '\0');
    readBytes(s.data(), s.size());
    return s;
}

void TStream::writeString(std::string_view s) {
    if (s.size() > 255) throw StreamError(StreamError::Kind::write, "a text longer than 255 characters");
    writeByte(static_cast<std::uint8_t>(s.size()));
    writeBytes(s.data(), s.size());
}

std::string TStream::readField(std::size_t maxLength) {
    std::vector<char> field(maxLength + 1);
    // Reads the whole field even for a short text, so the stream stands at whatever follows it.
    readBytes(field.data(), field.size());
    // Without the cast, a length of 200 would be negative where char is signed and turn into a
    // huge size.
    const std::size_t length = std::min<std::size_t>(static_cast<std::uint8_t>(field[0]), maxLength);
    return std::string(field.data() + 1, length);
}

void TStream::writeField(std::string_view s, std::size_t maxLength) {
    // A maxLength above 255 is refused even for a short text, because the length has one byte.
    if (s.size() > maxLength || maxLength > 255)
        throw StreamError(StreamError::Kind::write,
                          "a text of " + std::to_string(s.size()) + " characters does not fit a field of " +
                              std::to_string(maxLength));
    std::vector<char> field(maxLength + 1, '\0');
    field[0] = static_cast<char>(s.size());
    std::memcpy(field.data() + 1, s.data(), s.size());
    writeBytes(field.data(), field.size());
}

void TStream::put(const TStreamable* obj) {
    if (!obj) {
        writeWord(NOSTREAMTYPE);
        return;
    }
    const StreamType type = obj->streamType();
    // Checked before the number is written, so refusing this object adds nothing to the stream.
    if (type == NOSTREAMTYPE || !registry_.contains(type))
        throw StreamError(StreamError::Kind::put, "object type " + std::to_string(type) + " is not registered");
    writeWord(type);
    obj->write(*this);
}

std::unique_ptr<TStreamable> TStream::get() { return build(readWord()); }

std::unique_ptr<TStreamable> TStream::build(StreamType type) {
    if (type == NOSTREAMTYPE) return nullptr;
    const TStreamRegistry::Loader* loader = registry_.find(type);
    if (!loader) throw StreamError(StreamError::Kind::get, "unknown object type " + std::to_string(type));
    // nesting_ counts the loaders now running on this stream: 32 may be active, and a 33rd is
    // refused.
    if (nesting_ >= MAXNESTING) throw StreamError(StreamError::Kind::get, "objects nested too deeply");
    ++nesting_;
    // Lowers the count on every way out, including a loader that throws.
    struct Leave {
        int& n;
        ~Leave() { --n; }
    } leave{nesting_};
    return (*loader)(*this);
}

std::size_t TMemoryStream::readSome(void* dst, std::size_t n) {
    // readPos_ grows only by count, so it never passes the size and the subtraction cannot wrap.
    const std::size_t count = std::min(n, bytes_.size() - readPos_);
    if (count == 0) return 0;
    std::memcpy(dst, bytes_.data() + readPos_, count);
    readPos_ += count;
    return count;
}

void TMemoryStream::writeAll(const void* src, std::size_t n) {
    const auto* p = static_cast<const std::uint8_t*>(src);
    // Growing may move the buffer; readPos_ is an index, so it stays valid.
    bytes_.insert(bytes_.end(), p, p + n);
}

}  // namespace objects
