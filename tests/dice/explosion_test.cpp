// Explosions ('E', 'X'): sorted dice falling away step by step under scripted keys.
#include "dice/roller.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "scripted.h"

namespace dice {
namespace {

using test::ScriptedDice;
using test::ScriptedKeys;

struct Pass {
    std::string radius, stun, body;
    bool operator==(const Pass&) const = default;
};

void PrintTo(const Pass& p, std::ostream* os) {
    *os << "{" << p.radius << ", " << p.stun << ", " << p.body << "}";
}

struct ExplosionCase {
    const char* expression;
    std::vector<int> dice;  // count dice, half die, multiplier die
    std::string keys;       // after these, the script reads Esc
    std::vector<Pass> passes;
};

void PrintTo(const ExplosionCase& c, std::ostream* os) { *os << c.expression << " keys " << c.keys; }

class Explosion : public testing::TestWithParam<ExplosionCase> {};

TEST_P(Explosion, ShowsOnePassPerKeyUntilEscOrNothingIsLeft) {
    const ExplosionCase& c = GetParam();
    ScriptedDice random(c.dice);
    ScriptedKeys keys(c.keys);
    TDICERESULT result{'N', "", "", "", "  7", "  3", "  -"};
    std::vector<Pass> shown;
    ASSERT_TRUE(ROLLDICE(c.expression, result, random, keys, [&] {
        EXPECT_EQ(result.DICETYPE, 'X');
        shown.push_back({result.EXPRAD, result.STUNSTR, result.BODYSTR});
    }));
    EXPECT_EQ(random.drawn(), c.dice.size());
    EXPECT_EQ(shown, c.passes);
    EXPECT_EQ(keys.reads, c.passes.size());  // one key per pass, none after the end
    // The last pass stays; the knockback texts are not touched.
    EXPECT_EQ(Pass({result.EXPRAD, result.STUNSTR, result.BODYSTR}), c.passes.back());
    EXPECT_EQ(result.KB1STR, "  7");
    EXPECT_EQ(result.KB3STR, "  -");
}

INSTANTIATE_TEST_SUITE_P(Expressions, Explosion, testing::Values(
    // '+' at step 0 of one die leaves nothing: the first display stays
    ExplosionCase{"1E", {4, 2}, "+", {{"0", "4", "1"}}},
    // the largest die goes first; the multiplier die is drawn but plays no part
    ExplosionCase{"3+S2E", {6, 1, 4, 5}, "++",
                  {{"0", "11", "3"}, {"1", "5", "1"}, {"2", "1", "0"}}},
    // killing: whole die, half of it, a single point
    ExplosionCase{"1X", {5, 2}, "+++", {{"0", "5", "5"}, {"1", "3", "3"}, {"2", "1", "1"}}},
    // '-' never goes below 0, '=' raises like '+', other keys leave the step
    ExplosionCase{"1X", {5, 2}, "-=-q+",
                  {{"0", "5", "5"}, {"0", "5", "5"}, {"1", "3", "3"}, {"0", "5", "5"},
                   {"0", "5", "5"}, {"1", "3", "3"}}},
    // Esc ends at once
    ExplosionCase{"2X", {3, 4, 1}, "\x1b", {{"0", "7", "7"}}},
    // plus and the multiplier (die 3: 2) apply to every pass
    ExplosionCase{"1+X", {4, 3}, "++", {{"0", "10", "5"}, {"1", "6", "3"}, {"2", "4", "2"}}},
    // the half die (of a 3: 2) is an entry of its own, sorted with the others
    ExplosionCase{"1/X", {6, 3, 1}, "++++++",
                  {{"0", "8", "8"}, {"1", "5", "5"}, {"2", "3", "3"}, {"3", "2", "2"},
                   {"4", "1", "1"}, {"5", "1", "1"}}},
    ExplosionCase{"1/E", {1, 6, 4}, "++", {{"0", "4", "1"}, {"1", "1", "0"}}},
    // with no dice there is nothing to step: any key ends it
    ExplosionCase{"0E", {6}, "+", {{"0", "0", "0"}}},
    // the largest explosion the list holds
    ExplosionCase{"99/E", std::vector<int>(101, 6), "",
                  {{"0", "597", "199"}}}));

}  // namespace
}  // namespace dice
