// The list windows inside the running tracker: rows in roster order, the cursor and its
// highlight, the keys of each window, keeping the acting cursor in view, and the
// commands on the cursor character only in the active character list.
#include <gtest/gtest.h>

#include <string>

#include "platform/tv/commandset.h"
#include "tests/tracker/ui/tracker_app.h"
#include "tracker/commands.h"

using tracker_test::TrackerApp;

namespace {

constexpr int listLeft = 21;      // first column inside Characters Acting / All Characters
constexpr int listWidth = 58;
constexpr int firstListRow = 6;   // below the header row
constexpr int firstHoldingRow = 13;

// A fight: characters go straight into the combat roster, as loading them would put
// them there, and the combat commands are switched on.
struct Fight : TrackerApp {
    Fight() { start(); }

    void add(const char* name, const char* dex, const char* spd, const char* stun = "20") {
        auto refused = app->STATE.COMBATROSTER.insert(
            std::make_unique<tracker::TCHARACTER>(name, dex, spd, "5", "4", "3", stun, "30", -1, '\0', ""));
        ASSERT_EQ(refused, nullptr) << name;
        tv::TCommandSet combat;
        for (tracker::Command c : tracker::COMBATCOMMANDS) combat += c;
        app->enableCommands(combat);
        app->redraw();
    }
    // Adds n characters that act in every segment, "C01", "C02", ... in roster order.
    void addMany(int n) {
        for (int i = 1; i <= n; ++i) {
            char name[8];
            std::snprintf(name, sizeof name, "C%02d", i);
            add(name, "10", "12");
        }
    }
    std::string listRow(int r) const { return row(firstListRow + r - 1).substr(listLeft, listWidth); }
    std::string name(int r) const { return listRow(r).substr(0, 3); }
    bool highlighted(int r) const {
        return display.attr(listLeft + 30, firstListRow + r - 1) != display.attr(listLeft + 30, 5);
    }
};

}  // namespace

TEST(ListWindows, EmptyActingListShowsAHighlightedBlankFirstRow) {
    Fight t;
    EXPECT_EQ(t.listRow(1), std::string(listWidth, ' '));
    EXPECT_TRUE(t.highlighted(1));
    EXPECT_FALSE(t.highlighted(2));
    t.keys({tv::kbDown, tv::kbPgDn});
    EXPECT_EQ(t.app->STATE.ACTSEL, 1);
    EXPECT_TRUE(t.highlighted(1));
}

TEST(ListWindows, RowsFollowTheRosterOrderAndTheSegment) {
    Fight t;
    t.add("Ann", "20", "4");
    t.add("Bob", "20", "5");
    t.add("Cid", "23", "3");
    t.add("Dee", "10", "12");
    t.add("Eve", "30", "0");
    t.settle();
    EXPECT_EQ(t.listRow(1).substr(0, 26), "Cid                23    3");
    EXPECT_EQ(t.name(2), "Bob");
    EXPECT_EQ(t.name(3), "Ann");
    EXPECT_EQ(t.name(4), "Dee");
    EXPECT_EQ(t.name(5), "   ");  // SPD 0 never acts
    t.keys({tv::kbRight});       // segment 1: only SPD 12
    EXPECT_EQ(t.name(1), "Dee");
    EXPECT_EQ(t.name(2), "   ");
    t.keys({tv::kbAlt2});  // every character, whatever the segment
    EXPECT_EQ(t.name(1), "Eve");
    EXPECT_EQ(t.name(5), "Dee");
}

TEST(ListWindows, CursorCommandsActOnTheCharacterUnderTheCursor) {
    Fight t;
    t.add("Ann", "20", "4");
    t.add("Bob", "18", "4");
    t.keys({tv::kbDown});
    EXPECT_TRUE(t.highlighted(2));
    EXPECT_FALSE(t.highlighted(1));
    t.type("12");
    t.keys({tv::kbAltS});  // 12 STUN off Bob
    EXPECT_EQ(t.listRow(2).substr(45, 11), "     8   30");
    t.type("-5");
    t.keys({tv::kbAltE});  // 5 END back
    EXPECT_EQ(t.listRow(2).substr(45, 11), "     8   35");
    t.keys({tv::kbCtrlS});  // the quick one-phase flag
    EXPECT_EQ(t.listRow(2)[45], 'S');
    t.type("h");  // Bob holds
    EXPECT_EQ(t.row(firstHoldingRow).substr(1, 3), "Bob");
    t.type("a");  // and is released from the Holding cursor
    EXPECT_EQ(t.row(firstHoldingRow).substr(1, 3), "   ");
}

TEST(ListWindows, CursorCommandsAndSegmentKeysNeedAnActiveCharacterList) {
    Fight t;
    t.add("Ann", "20", "4");
    t.keys({tv::kbAlt3});  // Holding active
    t.type("7");
    t.keys({tv::kbAltS, tv::kbRight});
    EXPECT_EQ(t.app->STATE.REP, "7");
    EXPECT_EQ(t.app->STATE.SEGMEN, 12);
    t.type("h");
    EXPECT_FALSE(t.app->STATE.COMBATROSTER.at(0)->HFLAG);
    t.keys({tv::kbAlt2});  // All Characters carries them out too, but does not step
    t.type("h");
    t.keys({tv::kbRight});
    EXPECT_TRUE(t.app->STATE.COMBATROSTER.at(0)->HFLAG);
    EXPECT_EQ(t.app->STATE.SEGMEN, 12);
}

TEST(ListWindows, ActingCursorScrollsIntoViewOneRowAtATime) {
    Fight t;
    t.addMany(20);
    for (int i = 0; i < 17; ++i) t.display.pushKey(tv::kbDown);
    t.settle();
    EXPECT_EQ(t.app->STATE.ACTSEL, 18);
    EXPECT_EQ(t.name(1), "C02");
    EXPECT_TRUE(t.highlighted(17));
    for (int i = 0; i < 17; ++i) t.display.pushKey(tv::kbUp);
    t.settle();
    EXPECT_EQ(t.name(1), "C01");
    EXPECT_TRUE(t.highlighted(1));
    t.keys({tv::kbPgDn});
    EXPECT_EQ(t.app->STATE.ACTSEL, 18);
    t.keys({tv::kbRight});  // a step puts the cursor on row 1 and keeps the scroll
    EXPECT_EQ(t.app->STATE.ACTSEL, 1);
}

TEST(ListWindows, PageKeysOfEachListAndTheirHighlight) {
    Fight t;
    t.addMany(10);
    t.keys({tv::kbPgDn});  // limited to the last row
    EXPECT_EQ(t.app->STATE.ACTSEL, 10);
    EXPECT_TRUE(t.highlighted(10));
    t.keys({tv::kbPgUp});
    EXPECT_EQ(t.app->STATE.ACTSEL, 1);
    EXPECT_TRUE(t.highlighted(1));

    // All Characters leaves both page keys to its scroll bar as well, which pages the
    // view down past the rows and back.
    t.keys({tv::kbAlt2, tv::kbPgDn});
    EXPECT_EQ(t.app->STATE.ALLSEL, 10);
    EXPECT_EQ(t.name(1), "   ");
    t.keys({tv::kbPgUp});
    EXPECT_EQ(t.app->STATE.ALLSEL, 1);
    EXPECT_EQ(t.name(1), "C01");
    EXPECT_TRUE(t.highlighted(1));
}

TEST(ListWindows, AllCharactersDoesNotFollowItsCursor) {
    Fight t;
    t.addMany(20);
    t.keys({tv::kbAlt2});
    for (int i = 0; i < 18; ++i) t.display.pushKey(tv::kbDown);
    t.settle();
    EXPECT_EQ(t.app->STATE.ALLSEL, 19);
    EXPECT_EQ(t.name(1), "C01");
    for (int r = 1; r <= 17; ++r) EXPECT_FALSE(t.highlighted(r)) << r;
}

TEST(ListWindows, ResetEndsEveryHold) {
    Fight t;
    t.add("Ann", "20", "4");
    t.type("h");
    EXPECT_EQ(t.row(firstHoldingRow).substr(1, 3), "Ann");
    t.keys({tv::kbRight, tv::kbF10});
    EXPECT_EQ(t.row(firstHoldingRow).substr(1, 3), "   ");
    EXPECT_EQ(t.app->STATE.SEGMEN, 12);
}
