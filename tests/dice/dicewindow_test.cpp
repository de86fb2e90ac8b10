// The dice window's rows for both layouts.
#include "dice/dicewindow.h"

#include <gtest/gtest.h>

#include "dice/roller.h"
#include "scripted.h"

namespace dice {
namespace {

TEST(DiceWindowRows, BeforeAnyRollShowTheSingleRollLayoutEmpty) {
    EXPECT_EQ(DICEWINDOWROWS(TDICERESULT{}),
              (DICEWINROWTEXTS{"  Stun = ", "  Body = ", "", " KB:  1D  2D  3D", "       "}));
}

TEST(DiceWindowRows, SingleRollPutsEachKnockbackUnderItsColumn) {
    test::ScriptedDice random({6, 6, 6, 1, 6, 6});  // 3N: STUN 18, BODY 6, KB 5, -1, -7
    test::ScriptedKeys keys;
    TDICERESULT result;
    ASSERT_TRUE(ROLLDICE("3N", result, random, keys, [] {}));
    const DICEWINROWTEXTS rows = DICEWINDOWROWS(result);
    EXPECT_EQ(rows, (DICEWINROWTEXTS{"  Stun = 18", "  Body = 6", "", " KB:  1D  2D  3D",
                                     "       5   -   -"}));
    for (std::size_t column : {7u, 11u, 15u}) EXPECT_EQ(rows[3][column], 'D') << column;
}

TEST(DiceWindowRows, AnyOtherKindShowsTheExplosionLayout) {
    const DICEWINROWTEXTS explosion{" Radius: 2", "   Stun = 12", "   Body = 4", "",
                                    "  <ESC> to Exit"};
    // 'X' from a local explosion or from the other side, and a kind that is neither
    for (char kind : {'X', 'Q'}) {
        const TDICERESULT result{kind, "12", "4", "2", "    ", "    ", "    "};
        EXPECT_EQ(DICEWINDOWROWS(result), explosion) << kind;
    }
}

}  // namespace
}  // namespace dice
