// Single rolls ('N', 'K'): parsing, draws in order, totals, knockback and texts.
#include "dice/roller.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "scripted.h"

namespace dice {
namespace {

using test::ScriptedDice;
using test::ScriptedKeys;

std::vector<int> repeat(std::size_t count, int die, std::vector<int> then) {
    std::vector<int> dice(count, die);
    dice.insert(dice.end(), then.begin(), then.end());
    return dice;
}

struct RollCase {
    const char* expression;
    std::vector<int> dice;  // every die the roll draws, in the order it draws them
    const char* stun;
    const char* body;
    const char* kb1;
    const char* kb2;
    const char* kb3;
};

void PrintTo(const RollCase& c, std::ostream* os) { *os << c.expression; }

class SingleRoll : public testing::TestWithParam<RollCase> {};

TEST_P(SingleRoll, DrawsItsDiceAndWritesTheTexts) {
    const RollCase& c = GetParam();
    ScriptedDice random(c.dice);
    ScriptedKeys keys;
    TDICERESULT result;
    result.DICETYPE = 'X';
    result.EXPRAD = "7";
    int shown = 0;
    EXPECT_TRUE(ROLLDICE(c.expression, result, random, keys, [&] { ++shown; }));
    EXPECT_EQ(random.drawn(), c.dice.size());
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(keys.reads, 0u);
    EXPECT_EQ(result.DICETYPE, 'N');
    EXPECT_EQ(result.STUNSTR, c.stun);
    EXPECT_EQ(result.BODYSTR, c.body);
    EXPECT_EQ(result.KB1STR, c.kb1);
    EXPECT_EQ(result.KB2STR, c.kb2);
    EXPECT_EQ(result.KB3STR, c.kb3);
    EXPECT_EQ(result.EXPRAD, "7");  // a single roll leaves the radius alone
}

INSTANTIATE_TEST_SUITE_P(Expressions, SingleRoll, testing::Values(
    // count dice, then the knockback dice
    RollCase{"2N", {6, 1, 1, 1, 1}, "7", "2", "  1", "  0", "  -"},
    // half die of 1 adds no BODY; one of 2 or 3 adds 1
    RollCase{"1/N", {4, 1, 6, 6, 6}, "5", "1", "  -", "  -", "  -"},
    RollCase{"0/N", {3, 1, 1, 1}, "2", "1", "  0", "  -", "  -"},
    RollCase{"0N", {1, 1, 1}, "0", "0", "  -", "  -", "  -"},
    // killing: count dice, half die, multiplier die, knockback dice
    RollCase{"2+K", {3, 5, 1, 2, 3, 4}, "9", "9", "  7", "  4", "  0"},
    RollCase{"2/K", {6, 6, 5, 2, 1, 2, 3}, "15", "15", " 14", " 12", "  9"},
    RollCase{"3S1K", {1, 1, 1, 3, 3, 1, 1}, "9", "3", "  0", "  -", "  -"},
    RollCase{"4-S-1K", {6, 6, 6, 6, 6, 6, 6, 6}, "92", "23", " 17", " 11", "  5"},
    // after 'S' nothing is a sign, and "1+" is no number: plus 0, adjustment 0
    RollCase{"3S1+K", {2, 3, 4, 4, 1, 1, 1}, "27", "9", "  8", "  7", "  6"},
    // a multiplier of 0 or less is raised to 1
    RollCase{"2S-9K", {2, 2, 6, 1, 1, 1}, "4", "4", "  3", "  2", "  1"},
    RollCase{"0-K", {3, 1, 1, 1}, "-2", "-1", "  -", "  -", "  -"},
    // only five characters of the middle count: "---+-" (the last '+' is the sixth)
    RollCase{"1---+-+K", {4, 3, 1, 1, 1}, "6", "3", "  2", "  1", "  0"},
    // digits beyond the fifth fall into the middle and are skipped
    RollCase{"0000012N", {1, 1, 1}, "0", "0", "  -", "  -", "  -"},
    RollCase{"000001/N", {5, 1, 1, 1}, "3", "1", "  0", "  -", "  -"},
    // only eight characters are read: the Q is not the kind
    RollCase{"0000001NQ", {1, 1, 1}, "0", "0", "  -", "  -", "  -"},
    // totals keep their first four characters; knockback is not cut below four
    RollCase{"5000N", repeat(5000, 6, {6, 6, 6}), "3000", "1000", "9994", "9988", "9982"},
    // the largest counts whose totals still fit 16 bits
    RollCase{"5461N", repeat(5461, 6, {1, 1, 1}), "3276", "1092", "1092", "1092", "1091"},
    RollCase{"1092K", repeat(1092, 6, {6, 6, 6, 6}), "3276", "6552", "6546", "6540", "6534"}));

TEST(RollDice, MalformedOrRefusedExpressionsChangeNothing) {
    for (const char* expression :
         {"", "N", "3", "3\r", " ", "/N", "+3N", "3Q", "3n", "3N ", "12345678N",
          // totals that could leave 16 bits
          "5462N", "5461/N", "99999N", "1093K", "1S9999K", "1S5457K",
          // more than 100 dice in an explosion
          "101E", "100/E", "100/X", "9999X"}) {
        ScriptedDice random({});  // drawing anything fails the test
        ScriptedKeys keys;
        TDICERESULT result{'N', "12", "3", "1", "  2", "  -", "  -"};
        const TDICERESULT before = result;
        int shown = 0;
        EXPECT_FALSE(ROLLDICE(expression, result, random, keys, [&] { ++shown; })) << expression;
        EXPECT_EQ(result, before) << expression;
        EXPECT_EQ(shown, 0) << expression;
        EXPECT_EQ(keys.reads, 0u) << expression;
    }
}

TEST(RollDice, AdjustmentOfFourDigitsIsReadWhenTheTotalsFit) {
    // 1S5456K: at most 6 BODY times a multiplier of 5461 is 32766
    ScriptedDice random({1, 1, 6, 6, 6});
    ScriptedKeys keys;
    TDICERESULT result;
    ASSERT_TRUE(ROLLDICE("1S5456K", result, random, keys, [] {}));
    EXPECT_EQ(result.STUNSTR, "5456");  // 1 BODY x 5456, the multiplier die being a 1
}

TEST(HalfDie, HalvesRoundingUpward) {
    const int expected[] = {1, 1, 2, 2, 3, 3};
    for (int die = 1; die <= 6; ++die) {
        ScriptedDice random({die});
        EXPECT_EQ(HALFDIE(random), expected[die - 1]) << die;
    }
}

}  // namespace
}  // namespace dice
