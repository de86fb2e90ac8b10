// Typed dice entries in the running tracker: what rolls, what does not, and what the
// Dice window then shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tracker_app.h"

namespace {

using tracker_test::TrackerApp;

// The Dice window's interior: screen rows 5..9, columns 1..18.
constexpr int diceTop = 5;
constexpr int diceRows = 5;
constexpr int diceWidth = 18;
// The input window's interior row.
constexpr int inputRow = 2;

std::vector<std::string> diceWindow(const TrackerApp& t) {
    std::vector<std::string> rows;
    for (int y = diceTop; y < diceTop + diceRows; ++y) rows.push_back(t.row(y).substr(1, diceWidth));
    return rows;
}

// The window's rows for a single roll, each padded to the interior's width.
std::vector<std::string> singleRoll(const std::string& stun, const std::string& body,
                                    const std::string& knockback) {
    std::vector<std::string> rows = {"  Stun = " + stun, "  Body = " + body, "",
                                     " KB:  1D  2D  3D", "     " + knockback};
    for (auto& r : rows) r.resize(diceWidth, ' ');
    return rows;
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

class DiceEntry : public testing::TestWithParam<EntryCase> {};

TEST_P(DiceEntry, RollsWhatTheEntryAsksFor) {
    const EntryCase& k = GetParam();
    TrackerApp t;
    t.start();
    t.dice.queued.assign(k.dice.begin(), k.dice.end());
    t.type(k.typed);
    EXPECT_EQ(diceWindow(t), k.window) << t.screen();
    EXPECT_EQ(t.dice.drawn, k.drawn);
    EXPECT_EQ(t.row(inputRow).substr(1, diceWidth), std::string(" Input:") + std::string(11, ' '));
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
    [](const testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.what); });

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
