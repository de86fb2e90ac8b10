#include "charfiles/namekey.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace charfiles {
namespace {

constexpr std::size_t HALF = 8;  // bytes in each half
using KeyBytes = std::array<unsigned char, 2 * HALF>;

// Eight bytes as a big-endian number and back (the byte swap is one instruction).
std::uint64_t bigEndian(std::uint64_t value) {
    return std::endian::native == std::endian::little ? __builtin_bswap64(value) : value;
}

std::uint64_t readBigEndian(const unsigned char* bytes) {
    std::uint64_t value;
    std::memcpy(&value, bytes, sizeof value);
    return bigEndian(value);
}

void writeBigEndian(std::uint64_t value, unsigned char* bytes) {
    value = bigEndian(value);
    std::memcpy(bytes, &value, sizeof value);
}

}  // namespace

NameKey::NameKey(std::string_view name) {
    KeyBytes bytes{};
    const std::size_t length = std::min(name.size(), MAXLENGTH);
    std::copy_n(name.begin(), length, bytes.begin());
    bytes[MAXLENGTH] = static_cast<unsigned char>(length);
    high_ = readBigEndian(bytes.data());
    low_ = readBigEndian(bytes.data() + HALF);
}

std::string NameKey::text() const {
    KeyBytes bytes;
    writeBigEndian(high_, bytes.data());
    writeBigEndian(low_, bytes.data() + HALF);
    return std::string(bytes.begin(), bytes.begin() + static_cast<long>(size()));
}

}  // namespace charfiles
