// Typed dice entries in the running tracker: what rolls, what does not, and what the
// Dice window then shows.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dice_screen.h"

namespace {

using tracker_test::TrackerApp;
using tracker_test::diceWindow;

// The window's rows for a single roll.
std::vector<std::string> singleRoll(const std::string& stun, const std::string& body,
                                    const std::string& knockback) {
    return tracker_test::padded(
        {"  Stun = " + stun, "  Body = " + body, "", " KB:  1D  2D  3D", "     " + knockback});
}

const std::vector<std::string> beforeAnyRoll = singleRoll("", "", "");

TEST(DiceWindow, ShowsTheSingleRollLayoutWithEmptyValuesBeforeAnyRoll) {
    TrackerApp t;
    t.start();
    EXPECT_EQ(diceWindow(t), beforeAnyRoll);
}

struct EntryCase {
    const char* what;
    const char* typed;
    std::vector<int> dice;  // queued; once they run out every die is a 3
    int drawn;
    std::vector<std::string> window;
};

void PrintTo(const EntryCase& c, std::ostream* os) { *os << c.what; }

class DiceEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(DiceEntry, RollsWhatTheEntryAsksFor) {
    const EntryCase& k = GetParam();
    TrackerApp t;
    t.start();
    t.dice.queued.assign(k.dice.begin(), k.dice.end());
    t.type(k.typed);
    EXPECT_EQ(diceWindow(t), k.window) << t.screen();
    EXPECT_EQ(t.dice.drawn, k.drawn);
    EXPECT_EQ(tracker_test::inputEntry(t), std::string(10, ' '));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DiceEntry,
    testing::Values(
        // The kind letter completes the entry, so "2" then "K" rolls at once: BODY 3 + 5,
        // a multiplier die of 1 (raised to 1), knockback 8 - 2, - 2, - 2.
        EntryCase{"KindLetterRollsAtOnce", "2k", {3, 5, 1, 2, 2, 2}, 6,
                  singleRoll("8", "8", "  6   4   2")},
        EntryCase{"DigitThenBlankRollsNothing", "4 ", {}, 0, beforeAnyRoll},
        EntryCase{"BlankRollsThreeDice", " ", {1, 6, 4, 1, 1, 1}, 6,
                  singleRoll("11", "3", "  2   1   0")},
        // Enter repeats 2N with the next dice: 2 and 2, knockback 2 - 1, - 1, - 1.
        EntryCase{"EnterRepeatsTheLastEntry", "2n\r", {6, 1, 1, 1, 1, 2, 2, 1, 1, 1}, 10,
                  singleRoll("4", "2", "  1   0   -")},
        EntryCase{"EnterRepeatsABlank", " \r", {}, 12, singleRoll("9", "3", "  0   -   -")},
        EntryCase{"EnterAloneFirstDoesNothing", "\r", {}, 0, beforeAnyRoll},
        // "3" and Enter is the stored entry; it rolls nothing and so does its repeat.
        EntryCase{"DigitThenEnterRollsNothingTwice", "3\r\r", {}, 0, beforeAnyRoll},
        // Eight characters roll; a ninth is dropped but still completes the eight, which
        // then lack their kind letter.
        EntryCase{"EightCharactersRoll", "1++++++k", {4, 2, 1, 1, 1}, 5,
                  singleRoll("5", "5", "  4   3   2")},
        EntryCase{"NinthCharacterIsDroppedButCompletes", "1+++++++k", {}, 0, beforeAnyRoll}),
    [](const testing::TestParamInfo<EntryCase>& test) { return std::string(test.param.what); });

TEST(DiceWindow, SendWithoutTheLinkChangesNothing) {
    TrackerApp t;
    t.start();
    t.type("2n");
    const auto shown = diceWindow(t);
    const int drawn = t.dice.drawn;
    t.keys({tv::kbF2});
    EXPECT_EQ(diceWindow(t), shown);
    EXPECT_EQ(t.dice.drawn, drawn);
}

}  // namespace
