#pragma once
// Object streams: little-endian bytes, words and strings, and whole objects put and got
// by their registered type number. A stream reads and writes through a byte back end
// (a memory buffer or a file); every failure is a StreamError thrown to the caller.
//
// On the stream an object is its 16-bit type number followed by the object's own fields;
// "no object" is the number 0 alone.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/object.h"
#include "platform/objects/registry.h"
#include "platform/objects/streamerror.h"

namespace objects {

class TStream {
public:
    // Objects nested deeper than this (a collection in a collection in ...) are refused
    // on reading, so a hostile file cannot exhaust the call stack.
    static constexpr int MAXNESTING = 32;

    explicit TStream(const TStreamRegistry& registry) : registry_(registry) {}
    TStream(const TStream&) = delete;
    TStream& operator=(const TStream&) = delete;
    virtual ~TStream() = default;

    const TStreamRegistry& registry() const { return registry_; }

    void readBytes(void* dst, std::size_t n);  // all n bytes, or StreamError::read
    void writeBytes(const void* src, std::size_t n);

    std::uint8_t readByte();
    void writeByte(std::uint8_t b);
    std::uint16_t readWord();
    void writeWord(std::uint16_t w);
    std::int16_t readInt16() { return static_cast<std::int16_t>(readWord()); }
    void writeInt16(std::int16_t v) { writeWord(static_cast<std::uint16_t>(v)); }

    // Stream string: a length byte, then that many characters. Writing a text longer
    // than 255 characters is a StreamError::write (it would not read back the same).
    std::string readString();
    void writeString(std::string_view s);

    // Fixed field: a length byte and maxLength character positions, maxLength + 1 bytes
    // in all; positions beyond the length are written as 0 and ignored on reading. A
    // stored length above maxLength (damaged data) reads as maxLength. Writing a longer
    // text is a StreamError::write: the field is never stored cut.
    std::string readField(std::size_t maxLength);
    void writeField(std::string_view s, std::size_t maxLength);

    // Writes the object's type number and fields; nullptr writes the number 0.
    void put(const TStreamable* obj);
    // Reads one object; nullptr for the number 0. An unregistered number is a
    // StreamError::get.
    std::unique_ptr<TStreamable> get();
    // get() for an object that must be of type T (or absent): another type is a
    // StreamError::get.
    template <class T>
    std::unique_ptr<T> getAs();
    // getAs() for an object whose type number must be `type` (or 0): any other number is
    // a StreamError::get before anything is built for it.
    template <class T>
    std::unique_ptr<T> getAs(StreamType type);

protected:
    // Reads up to n bytes, returning how many were read (fewer only at the end).
    virtual std::size_t readSome(void* dst, std::size_t n) = 0;
    // Writes all n bytes or throws StreamError::write.
    virtual void writeAll(const void* src, std::size_t n) = 0;

private:
    // The object of this type number, its fields read by its loader; nullptr for 0.
    std::unique_ptr<TStreamable> build(StreamType type);
    template <class T>
    static std::unique_ptr<T> typed(std::unique_ptr<TStreamable> obj);

    const TStreamRegistry& registry_;
    int nesting_ = 0;
};

template <class T>
std::unique_ptr<T> TStream::getAs() {
    return typed<T>(get());
}

template <class T>
std::unique_ptr<T> TStream::getAs(StreamType type) {
    const StreamType found = readWord();
    if (found != NOSTREAMTYPE && found != type)
        throw StreamError(StreamError::Kind::get,
                          "object of type " + std::to_string(found) + " where " + std::to_string(type) + " belongs");
    return typed<T>(build(found));
}

template <class T>
std::unique_ptr<T> TStream::typed(std::unique_ptr<TStreamable> obj) {
    if (!obj) return nullptr;
    if (auto* typed = dynamic_cast<T*>(obj.get())) {
        obj.release();
        return std::unique_ptr<T>(typed);
    }
    throw StreamError(StreamError::Kind::get,
                      "object of type " + std::to_string(obj->streamType()) + " where another was expected");
}

// A stream over bytes in memory. Reading starts at the first byte and moves on;
// writing appends at the end.
class TMemoryStream : public TStream {
public:
    explicit TMemoryStream(const TStreamRegistry& registry, std::vector<std::uint8_t> bytes = {})
        : TStream(registry), bytes_(std::move(bytes)) {}

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::size_t readPosition() const { return readPos_; }

protected:
    std::size_t readSome(void* dst, std::size_t n) override;
    void writeAll(const void* src, std::size_t n) override;

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t readPos_ = 0;
};

}  // namespace objects
