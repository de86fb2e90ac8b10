#pragma once
// What the dice window's interior shows for a dice result, as rows of text. The view
// clears its interior and writes row r at column 0 of line r in its normal colour;
// leading blanks carry each text to its column.
#include <array>
#include <cstddef>
#include <string>

#include "dice/result.h"

namespace dice {

constexpr std::size_t DICEWINROWS = 5;  // lines the contents use, from the top

using DICEWINROWTEXTS = std::array<std::string, DICEWINROWS>;

// 'N': STUN, BODY and the knockback table; any other DICETYPE: the explosion layout with
// its radius and "<ESC> to Exit" (also for a result received from the other side).
DICEWINROWTEXTS DICEWINDOWROWS(const TDICERESULT& result);

}  // namespace dice
