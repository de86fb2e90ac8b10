#pragma once
// Number texts as the dice texts and the Check Hit lines use them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace dice {

// A typed number: leading blanks are skipped, then an optional sign and decimal digits
// up to the end. Anything else (empty, a sign alone, trailing characters, a value
// outside the 16-bit range) gives 0.
std::int16_t readNumber(std::string_view text);

// value in decimal, padded on the left with blanks to width; never cut.
std::string rightAligned(int value, std::size_t width);

// text with at most max characters: longer texts keep their first max characters.
std::string cutTo(std::string text, std::size_t max);

}  // namespace dice
