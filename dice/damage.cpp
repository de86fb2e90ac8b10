/*
 * Turns die values into BODY points and draws the die behind a stun multiplier.
 */
#include "dice/damage.h"

namespace dice {

int bodyOfDie(int die) {
    if (die <= 1) return 0;
    return die == 6 ? 2 : 1;
}

int STUNMULTIPLIER(DiceSource& random, std::int16_t adjust) {
    const int multiplier = random.die() - 1 + adjust;
    return multiplier <= 0 ? 1 : multiplier;
}

}  // namespace dice
