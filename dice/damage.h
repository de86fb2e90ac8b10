#pragma once
// Damage rules shared by single rolls and explosions.
#include <cstdint>

#include "dice/random.h"

namespace dice {

// STUN and BODY of a roll or of one pass of an explosion.
struct Totals {
    int stun = 0;
    int body = 0;
};

// BODY of one die of normal damage: 0 for a 1, 2 for a 6, 1 otherwise. A half die
// (1..3) counts by the same rule.
int bodyOfDie(int die);

// Stun multiplier of killing damage: one die − 1 + adjust, raised to 1 when it is 0 or less.
int STUNMULTIPLIER(DiceSource& random, std::int16_t adjust);

}  // namespace dice
