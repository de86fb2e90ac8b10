#pragma once
// Typed numbers: a decimal integer with leading blanks skipped and an optional sign.
// A text that is not one (empty, a sign alone, anything after the digits, outside the
// 16-bit range) gives 0. Fields of one byte keep the low 8 bits of the value.
#include <cstdint>
#include <string_view>

namespace objects {

std::int16_t numberText(std::string_view text);
inline std::uint8_t byteNumberText(std::string_view text) { return static_cast<std::uint8_t>(numberText(text)); }

}  // namespace objects
