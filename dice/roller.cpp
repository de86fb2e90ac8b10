/*
 * Rolls a parsed dice expression and fills the result texts. ROLLDICE hands kinds E and X to
 * EXPLODE, which shows its own passes; kinds N and K gather Totals, draw three more dice for
 * knockback from BODY, and are shown once.
 */
#include "dice/roller.h"

#include "dice/damage.h"
#include "dice/expression.h"

namespace dice {

namespace {

Totals normalDamage(const DICEEXPR& roll, DiceSource& random) {
    Totals totals;
    for (int i = 0; i < roll.count; ++i) {
        const int die = random.die();
        totals.stun += die;
        totals.body += bodyOfDie(die);
    }
    if (roll.half) {
        const int half = HALFDIE(random);
        totals.stun += half;
        totals.body += bodyOfDie(half);
    }
    return totals;
}

Totals killingDamage(const DICEEXPR& roll, DiceSource& random) {
    Totals totals;
    totals.body = sumOfDice(random, roll.count) + (roll.half ? HALFDIE(random) : 0) + roll.plus;
    // STUN follows from the finished BODY: BODY 7 and a multiplier die of 4 with adjust 0 give 7 *
    // 3 = 21.
    totals.stun = totals.body * STUNMULTIPLIER(random, roll.adjust);
    return totals;
}

// Knockback against one, two and three dice, each die taken off the one before.
void writeKnockback(int body, TDICERESULT& result, DiceSource& random) {
    // With BODY 10 and dice 3, 4 and 5 the values are 7, 3 and -2, the last shown as a dash.
    const int kb1 = body - random.die();
    const int kb2 = kb1 - random.die();
    const int kb3 = kb2 - random.die();
    result.KB1STR = knockbackText(kb1);
    result.KB2STR = knockbackText(kb2);
    result.KB3STR = knockbackText(kb3);
}

}  // namespace

bool ROLLDICE(std::string_view expression, TDICERESULT& result, DiceSource& random,
              KeyReader& keys, const ShowDice& showDice) {
    const auto roll = PARSEDICE(expression);
    // Refusal comes before any draw or write, so result keeps its old texts.
    if (!roll) return false;
    if (roll->kind == 'E' || roll->kind == 'X') {
        EXPLODE(*roll, result, random, keys, showDice);
        return true;
    }
    const Totals totals =
        roll->kind == 'N' ? normalDamage(*roll, random) : killingDamage(*roll, random);
    writeKnockback(totals.body, result, random);
    result.DICETYPE = 'N';
    result.STUNSTR = totalText(totals.stun);
    result.BODYSTR = totalText(totals.body);
    showDice();
    return true;
}

}  // namespace dice
