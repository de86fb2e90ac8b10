#pragma once
// The dice result: the short texts the dice window shows and the link carries.
// Each windowed program keeps one in its state object for the whole run.
#include <cstddef>
#include <string>

namespace dice {

constexpr std::size_t DICETEXTMAX = 4;  // longest result text; longer numbers are cut

struct TDICERESULT {
    char DICETYPE = 'N';  // 'N' a single roll, 'X' an explosion
    std::string STUNSTR;  // STUN total, decimal, no padding
    std::string BODYSTR;  // BODY total, same form
    std::string EXPRAD;   // explosion step (radius)
    std::string KB1STR;   // knockback against one, two and three dice
    std::string KB2STR;
    std::string KB3STR;

    bool operator==(const TDICERESULT&) const = default;
};

// A total as a result text: decimal without padding, cut to DICETEXTMAX characters.
std::string totalText(int value);

// A knockback value as a result text: "  -" when negative, otherwise right-aligned in 3
// (cut to DICETEXTMAX characters).
std::string knockbackText(int value);

}  // namespace dice
