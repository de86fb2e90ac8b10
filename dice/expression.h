#pragma once
// Reading a dice expression: count, middle, kind ("3N", "2/K", "4-S-1K", "5E").
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace dice {

constexpr std::size_t REPMAX = 8;          // longest expression: the input line's length
constexpr std::size_t COUNTDIGITS = 5;     // digits of the count that are read
constexpr std::size_t MIDDLEMAX = 5;       // characters of the middle that are looked at
constexpr std::size_t EXPLOSIONMAX = 100;  // room for dice in an explosion's list

struct DICEEXPR {
    std::int16_t count = 0;
    bool half = false;        // "/": a half die on top of the count
    std::int16_t plus = 0;    // -1, 0 or +1 (killing damage only)
    std::int16_t adjust = 0;  // stun multiplier adjustment, the number after 'S'
    char kind = 'N';          // 'N', 'K', 'E' or 'X'
};

// The expression (cut to REPMAX characters) as a roll, or nothing when it has no count
// digits or does not end in N, K, E or X. Also nothing for a roll this program cannot
// hold: an explosion with more than EXPLOSIONMAX dice (the half die counts as one), or
// any roll whose largest possible STUN or BODY would not fit in 16 bits. Letters are
// upper case, as the input line stores them ("3n" is no expression).
std::optional<DICEEXPR> PARSEDICE(std::string_view expression);

}  // namespace dice
