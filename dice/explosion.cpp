#include "dice/explosion.h"

#include <algorithm>
#include <array>

#include "dice/damage.h"

namespace dice {

namespace {

using DiceList = std::array<std::int16_t, EXPLOSIONMAX>;

constexpr std::uint8_t ESCCHAR = 27;

// Normal damage of the n − step smallest dice.
Totals normalPass(const DiceList& dice, int n, int step) {
    Totals totals;
    for (int i = 0; i < n - step; ++i) {
        totals.stun += dice[i];
        totals.body += bodyOfDie(dice[i]);
    }
    return totals;
}

// Killing damage measured in thirds of a die: the largest die goes first, as a whole
// die, then half of it, then a single point, then nothing.
Totals killingPass(const DiceList& dice, int n, int step, int plus, int multiplier) {
    const int thirds = 3 * n - step;
    const int whole = thirds / 3;
    int body = 0;
    for (int i = 0; i < whole; ++i) body += dice[i];
    if (thirds % 3 == 2) body += (dice[whole] + 1) / 2;
    if (thirds % 3 == 1) body += 1;
    body += plus;
    return {body * multiplier, body};
}

int stepAfterKey(std::uint8_t key, int step) {
    if (key == '+' || key == '=') return step + 1;
    if (key == '-') return std::max(step - 1, 0);
    return step;
}

}  // namespace

void EXPLODE(const DICEEXPR& roll, TDICERESULT& result, DiceSource& random, KeyReader& keys,
             const ShowDice& showDice) {
    result.DICETYPE = 'X';
    DiceList dice{};
    int n = 0;
    while (n < roll.count) dice[n++] = static_cast<std::int16_t>(random.die());
    if (roll.half) dice[n++] = static_cast<std::int16_t>(HALFDIE(random));
    std::sort(dice.begin(), dice.begin() + n);
    const int multiplier = STUNMULTIPLIER(random, roll.adjust);  // drawn for 'E' too
    const bool killing = roll.kind == 'X';
    // The step at which nothing is left.
    const int end = killing ? 3 * n : n;

    int step = 0;
    for (;;) {
        const Totals totals = killing ? killingPass(dice, n, step, roll.plus, multiplier)
                                      : normalPass(dice, n, step);
        result.EXPRAD = totalText(step);
        result.STUNSTR = totalText(totals.stun);
        result.BODYSTR = totalText(totals.body);
        showDice();

        const auto key = static_cast<std::uint8_t>(keys.readKey() & 0xFF);
        if (key == ESCCHAR) break;
        step = stepAfterKey(key, step);
        // ">=": with no dice at all (0E) any key ends it instead of stepping past the end.
        if (step >= end) break;
    }
}

}  // namespace dice
