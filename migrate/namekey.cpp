#include "migrate/namekey.h"

#include <algorithm>

namespace migrate {
namespace {

constexpr std::size_t HALF = 8;  // bytes in each half

// Where byte i of the 16 sits in its half (byte 0 and byte 8 are the most significant).
unsigned shiftOf(std::size_t i) { return static_cast<unsigned>(8 * (HALF - 1 - i % HALF)); }

}  // namespace

NameKey::NameKey(std::string_view name) {
    const std::size_t length = std::min(name.size(), MAXLENGTH);
    for (std::size_t i = 0; i < length; ++i)
        (i < HALF ? high_ : low_) |= std::uint64_t{static_cast<unsigned char>(name[i])} << shiftOf(i);
    low_ |= length;
}

std::string NameKey::text() const {
    std::string name(size(), '\0');
    for (std::size_t i = 0; i < name.size(); ++i) {
        const std::uint64_t word = i < HALF ? high_ : low_;
        name[i] = static_cast<char>((word >> shiftOf(i)) & 0xFF);
    }
    return name;
}

}  // namespace migrate
