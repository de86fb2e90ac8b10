#pragma once
// The dice expression roller: single rolls of normal ('N') and killing ('K') damage
// with knockback, and explosions ('E', 'X').
#include <string_view>

#include "dice/explosion.h"
#include "dice/random.h"
#include "dice/result.h"

namespace dice {

// Parses and rolls expression (see PARSEDICE) and writes the outcome into result,
// calling showDice after each result it produces: once for 'N' and 'K', once per pass
// of an explosion (which reads its keys from keys). Returns false, having changed and
// shown nothing and drawn no dice, when the expression is malformed or refused.
bool ROLLDICE(std::string_view expression, TDICERESULT& result, DiceSource& random,
              KeyReader& keys, const ShowDice& showDice);

}  // namespace dice
