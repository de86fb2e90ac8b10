#pragma once
// Typed numbers: a decimal integer with leading blanks skipped and an optional sign.
// A text that is not one (empty, a sign alone, anything after the digits, outside the
// 16-bit range) gives 0. Fields of one byte keep the low 8 bits of the value.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace objects {

std::int16_t numberText(std::string_view text);
inline std::uint8_t byteNumberText(std::string_view text) { return static_cast<std::uint8_t>(numberText(text)); }

// The number in decimal, padded on the left with blanks to width; wider numbers are kept whole.
std::string rightAligned(int value, std::size_t width);

// The text with at most max characters: a longer text keeps its first max characters.
std::string cutTo(std::string text, std::size_t max);

}  // namespace objects
