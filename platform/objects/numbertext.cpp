/*
 * Turns typed text into 16-bit numbers, with 0 for whatever does not parse, and fits numbers and
 * texts to a width.
 */
#include "platform/objects/numbertext.h"

#include <charconv>

namespace objects {

std::int16_t numberText(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return 0;
    text.remove_prefix(start);
    // from_chars takes a minus sign but not a plus sign.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
        // Without this check "+-5" would lose its plus and read as -5.
        if (text.starts_with('-') || text.starts_with('+')) return 0;
    }
    std::int16_t value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12a" stops before the end of the text and "40000" sets ec, so both give 0.
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

std::string rightAligned(int value, std::size_t width) {
    std::string text = std::to_string(value);
    if (text.size() < width) text.insert(0, width - text.size(), ' ');
    return text;
}

std::string cutTo(std::string text, std::size_t max) {
    if (text.size() > max) text.resize(max);
    return text;
}

}  // namespace objects
