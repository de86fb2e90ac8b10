// Check Hit on the headless screen: the dialog's layout, what is typed into it, and the
// information box with the attack.
#include "tracker/ui/checkhitdialog.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "dice/scripted.h"
#include "platform/tv/headless_display.h"
#include "platform/tv/keys.h"
#include "platform/tv/program.h"
#include "tracker/state.h"
#include "tracker_app.h"

namespace {

using dice::test::ScriptedDice;

// The dialog (35 by 7) centred on the 80 by 23 desktop, which starts on screen row 1.
constexpr int dialogLeft = 22;
constexpr int dialogTop = 9;
// The box lies at (23,5)-(58,14) of the desktop; its text starts at (3,2) inside it.
constexpr int boxLeft = 23;
constexpr int boxTop = 6;
constexpr int boxTextLeft = boxLeft + 3;
constexpr int boxTextTop = boxTop + 2;

// A combat character; with SPD 3 it acts in segment 12, where the tracker starts.
void addCharacter(tracker::TTRACKERSTATE& state, const char* name, const char* ocv,
                  const char* dex = "10", const char* spd = "3") {
    auto refused = state.COMBATROSTER.insert(std::make_unique<tracker::TCHARACTER>(
        name, dex, spd, ocv, "5", "3", "20", "20", 0, '\0', ""));
    ASSERT_EQ(refused, nullptr);
}

struct CheckHitScreen {
    // Runs Check Hit for c on the queued keys. When they run out while a dialog or the
    // box is still open, the run stops there and the screen shows it as it stood.
    void run(int c, ScriptedDice& dice) {
        try {
            tracker::CHECKHIT(app, state, c, dice);
        } catch (const tv::THeadlessStarved&) {
        }
    }
    std::string text(int x, int y, int width) const { return display.row(y).substr(x, width); }
    // The three lines of the box, as wide as its text area.
    std::vector<std::string> boxLines() const {
        std::vector<std::string> lines;
        for (int y = boxTextTop; y < boxTextTop + 3; ++y) lines.push_back(text(boxTextLeft, y, 30));
        return lines;
    }

    tv::THeadlessDisplay display;
    tv::TProgram app{display};
    tracker::TTRACKERSTATE state;
};

std::string padded(std::string s) {
    s.resize(30, ' ');
    return s;
}

TEST(CheckHitDialog, LaysOutItsControlsAndOffersTheAttackersOcv) {
    CheckHitScreen s;
    addCharacter(s.state, "Hero", "7");
    ScriptedDice dice({});
    s.run(0, dice);

    EXPECT_NE(s.text(dialogLeft, dialogTop, 35).find(" Check Hit "), std::string::npos);
    // A label draws its text one column in, so its 4 columns show " OCV".
    EXPECT_EQ(s.text(dialogLeft + 2, dialogTop + 2, 4), " OCV");
    EXPECT_EQ(s.text(dialogLeft + 2, dialogTop + 4, 4), " DCV");
    // The input lines show their text from their second column.
    EXPECT_EQ(s.text(dialogLeft + 9, dialogTop + 2, 3), " 7 ");
    EXPECT_EQ(s.text(dialogLeft + 9, dialogTop + 4, 3), "   ");
    EXPECT_NE(s.text(dialogLeft + 23, dialogTop + 2, 10).find("Ok"), std::string::npos);
    EXPECT_NE(s.text(dialogLeft + 23, dialogTop + 4, 10).find("Cancel"), std::string::npos);
    // The OCV line has the focus: the cursor stands in it.
    EXPECT_EQ(s.display.cursor().y, dialogTop + 2);
    EXPECT_GE(s.display.cursor().x, dialogLeft + 8);
    EXPECT_LT(s.display.cursor().x, dialogLeft + 12);
    EXPECT_EQ(dice.drawn(), 0u);
}

struct AttackCase {
    const char* what;
    const char* ocv;  // the cursor character's OCV; nullptr for none
    int c;
    const char* typed;  // keys typed into the dialog before Enter
    std::vector<int> dice;
    std::vector<std::string> box;
};

void PrintTo(const AttackCase& c, std::ostream* os) { *os << c.what; }

class CheckHitAttack : public testing::TestWithParam<AttackCase> {};

TEST_P(CheckHitAttack, ShowsTheAttackInTheInformationBox) {
    const AttackCase& k = GetParam();
    CheckHitScreen s;
    if (k.ocv) addCharacter(s.state, "Hero", k.ocv);
    ScriptedDice dice(k.dice);
    s.display.pushText(k.typed);
    s.display.pushKey(tv::kbEnter);
    s.run(k.c, dice);

    EXPECT_NE(s.text(boxLeft, boxTop, 35).find(" Information "), std::string::npos);
    std::vector<std::string> expected;
    for (const auto& line : k.box) expected.push_back(padded(line));
    EXPECT_EQ(s.boxLines(), expected);
    EXPECT_NE(s.text(boxLeft, boxTop + 6, 35).find("OK"), std::string::npos);
    EXPECT_EQ(dice.drawn(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckHitAttack,
    testing::Values(
        AttackCase{"Hit", "7", 0, "\t5", {3, 3, 4},
                   {"Attack: Hit", "Attack Roll:10  Hits DCV: 8", "OCV:  7 DCV: 5"}},
        AttackCase{"Miss", "7", 0, "\t5", {4, 5, 5},
                   {"Attack: Miss", "Attack Roll:14  Hits DCV: 4", "OCV:  7 DCV: 5"}},
        AttackCase{"ExactDcvHits", "7", 0, "\t8", {3, 3, 4},
                   {"Attack: Hit", "Attack Roll:10  Hits DCV: 8", "OCV:  7 DCV: 8"}},
        // Typing over the offered OCV replaces it.
        AttackCase{"TypedOcv", "7", 0, "12\t5", {3, 3, 4},
                   {"Attack: Hit", "Attack Roll:10  Hits DCV:13", "OCV: 12 DCV: 5"}},
        // Without a character the OCV line starts empty and counts as 0.
        AttackCase{"NoCharacter", nullptr, -1, "\t5", {6, 6, 6},
                   {"Attack: Miss", "Attack Roll:18  Hits DCV:-7", "OCV:  DCV: 5"}},
        AttackCase{"IndexBeyondTheRoster", "7", 3, "\t", {1, 1, 1},
                   {"Attack: Hit", "Attack Roll: 3  Hits DCV: 8", "OCV:  DCV: "}}),
    [](const testing::TestParamInfo<AttackCase>& test) { return std::string(test.param.what); });

TEST(CheckHitDialog, CancelAndEscRollNothing) {
    // Tab goes from the OCV line to the DCV line, the Ok button and then Cancel.
    const std::vector<std::vector<tv::KeyCode>> endings = {
        {tv::kbEsc},
        {tv::kbTab, tv::kbEsc},
        {tv::kbTab, tv::kbTab, tv::kbTab, tv::kbSpace},
    };
    for (const auto& keys : endings) {
        CheckHitScreen s;
        addCharacter(s.state, "Hero", "7");
        ScriptedDice dice({});
        for (const tv::KeyCode key : keys) s.display.pushKey(key);
        tracker::CHECKHIT(s.app, s.state, 0, dice);  // returns: nothing is left waiting
        EXPECT_EQ(dice.drawn(), 0u);
        EXPECT_EQ(s.display.pending(), 0u);
    }
}

TEST(CheckHitDialog, OkOnTheBoxEndsCheckHit) {
    CheckHitScreen s;
    ScriptedDice dice({3, 3, 4});
    s.display.pushKey(tv::kbEnter);
    s.display.pushKey(tv::kbEnter);
    tracker::CHECKHIT(s.app, s.state, -1, dice);  // returns: neither dialog is left open
    EXPECT_EQ(dice.drawn(), 3u);
    EXPECT_EQ(s.display.pending(), 0u);
}

// "." in the running tracker: the active character list runs Check Hit on its cursor
// character. Hero acts in segment 12 and heads Characters Acting; Sprinter, faster to
// react but acting only in segment 7, heads All Characters.
struct DotCase {
    const char* what;
    std::vector<tv::KeyCode> before;  // window selection before "."
    bool characters;
    const char* offered;  // the OCV line's text, nullptr when no dialog opens
};

void PrintTo(const DotCase& c, std::ostream* os) { *os << c.what; }

class CheckHitFromTheList : public testing::TestWithParam<DotCase> {};

TEST_P(CheckHitFromTheList, OffersTheCursorCharactersOcv) {
    const DotCase& k = GetParam();
    tracker_test::TrackerApp t;
    if (k.characters) {
        addCharacter(t.app->STATE, "Hero", "7", "10", "3");
        addCharacter(t.app->STATE, "Sprinter", "9", "20", "1");
    }
    t.start();
    t.keys(k.before);
    t.type(".");
    const std::string dialogTitle = t.row(dialogTop).substr(dialogLeft, 35);
    if (!k.offered) {
        EXPECT_EQ(dialogTitle.find("Check Hit"), std::string::npos) << t.screen();
        return;
    }
    EXPECT_NE(dialogTitle.find(" Check Hit "), std::string::npos) << t.screen();
    EXPECT_EQ(t.row(dialogTop + 2).substr(dialogLeft + 9, 3), k.offered);
    EXPECT_EQ(t.dice.drawn, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckHitFromTheList,
    testing::Values(DotCase{"CharactersActing", {}, true, " 7 "},
                    DotCase{"AllCharacters", {tv::kbAlt2}, true, " 9 "},
                    DotCase{"EmptyRosterOpensWithAnEmptyOcv", {}, false, "   "},
                    DotCase{"HoldingIsNoCharacterList", {tv::kbAlt3}, true, nullptr}),
    [](const testing::TestParamInfo<DotCase>& test) { return std::string(test.param.what); });

TEST(CheckHitFromTheList, RollsTheAttackAndGivesTheKeyboardBackAfterTheBox) {
    tracker_test::TrackerApp t;
    addCharacter(t.app->STATE, "Hero", "7");
    t.start();
    // The dialog, Ok, the box, Ok, and then a digit for the input line, all in one run:
    // a run that stops while a modal view waits would leave that view behind.
    t.display.pushText(".\t5\r\r2");
    t.settle();
    EXPECT_FALSE(t.onScreen("Information")) << t.screen();
    EXPECT_FALSE(t.onScreen("Check Hit"));
    EXPECT_EQ(t.row(2).substr(2, 9), "Input: 2 ");
    EXPECT_EQ(t.dice.drawn, 3);
}

}  // namespace
