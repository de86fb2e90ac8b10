#pragma once
// A character name as two numbers that order as the names do (byte by byte as unsigned
// values, a proper prefix first), so sorting a whole file of names compares integers
// instead of calling a byte comparison at every step.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace charfiles {

class NameKey {
public:
    static constexpr std::size_t MAXLENGTH = 15;  // a stored name's most characters

    NameKey() = default;
    // The key of the name's first MAXLENGTH bytes.
    explicit NameKey(std::string_view name);

    std::size_t size() const { return low_ & 0xFF; }
    std::string text() const;
    // Byte `at` of the key's 16, 0 the most significant: the name's bytes, then its length.
    std::uint8_t byte(std::size_t at) const {
        return static_cast<std::uint8_t>((at < 8 ? high_ : low_) >> (56 - 8 * (at % 8)));
    }
    // For a hash table of names: a mix of all 16 bytes.
    std::uint64_t hash() const {
        const std::uint64_t mixed = (high_ ^ (low_ << 29 | low_ >> 35)) * 0x9E3779B97F4A7C15ULL;
        return mixed ^ mixed >> 32;
    }

    friend auto operator<=>(const NameKey&, const NameKey&) = default;

private:
    // The name's bytes padded with 0 to MAXLENGTH, then its length: a 16-byte big-endian
    // number in two halves. Two names that agree up to the shorter one's end differ in a
    // padding byte or, failing that, in the length, where the shorter is the smaller.
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

}  // namespace charfiles
