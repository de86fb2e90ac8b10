#pragma once
// Explosions: the dice of a roll fall away one step at a time, largest first, while the
// user steps the radius up and down from the keyboard.
#include <cstdint>
#include <functional>

#include "dice/expression.h"
#include "dice/random.h"
#include "dice/result.h"

namespace dice {

// Reads one key straight from the keyboard, outside the event queue, blocking until a
// key comes; the result is a PC key code (scan code high, character low). A reader that
// can no longer read keys returns Esc (0x011B) so that a running explosion ends.
class KeyReader {
public:
    virtual ~KeyReader() = default;
    virtual std::uint16_t readKey() = 0;
};

// Called after each result a roll writes; the program broadcasts CMSHOWDICE (3006) so
// the dice window redraws. During an explosion the new texts must be on the screen when
// it returns, because the roller then blocks on the keyboard.
using ShowDice = std::function<void()>;

// Rolls an explosion ('E' normal, 'X' killing damage) and steps it down until Esc or
// until nothing is left. DICETYPE becomes 'X'; EXPRAD, STUNSTR and BODYSTR hold the
// last pass; the knockback texts are left alone. showDice runs once per pass.
void EXPLODE(const DICEEXPR& roll, TDICERESULT& result, DiceSource& random, KeyReader& keys,
             const ShowDice& showDice);

}  // namespace dice
