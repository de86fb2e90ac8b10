/*
 * Reads typed numbers strictly and shapes number texts by padding or cutting.
 */
#include "dice/numbertext.h"

#include <charconv>

namespace dice {

// "+5" reads as 5, but "+-5" keeps its plus, which from_chars refuses, giving 0.
std::int16_t readNumber(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return 0;
    text.remove_prefix(first);
    // from_chars takes a '-' but not a '+'.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    std::int16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return 0;
    return value;
}

std::string rightAligned(int value, std::size_t width) {
    std::string digits = std::to_string(value);
    // The size test keeps the unsigned subtraction from wrapping when the digits are already wider
    // than width.
    if (digits.size() < width) digits.insert(0, width - digits.size(), ' ');
    return digits;
}

std::string cutTo(std::string text, std::size_t max) {
    if (text.size() > max) text.resize(max);
    return text;
}

}  // namespace dice
