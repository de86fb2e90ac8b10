// A whole fight in the running tracker, from the keyboard: a new character file, three
// characters in one run of New Character, the lists through the segments, a hidden
// flag, a held action, STUN damage, an edit, a removal, the file read back byte for
// byte, and Clear All.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charfiles/records.h"
#include "tests/tracker/ui/tracker_app.h"
#include "tracker/commands.h"

using tracker_test::TrackerApp;

namespace {

using Bytes = std::vector<unsigned char>;

constexpr int listLeft = 21;      // first column inside Characters Acting / All Characters
constexpr int firstListRow = 6;   // below the header row
constexpr int firstHoldingRow = 13;

Bytes bytesOf(const charfiles::CHARNEWTYPE& r) {
    const auto b = r.encode();
    return {b.begin(), b.end()};
}

// The file as the layout has it: the header, then one record per character with
// DEX, SPD, OCV, DCV, ECV, STUN, END.
Bytes fileOf(const std::vector<std::pair<std::string, std::array<std::uint8_t, 7>>>& characters) {
    Bytes all = bytesOf(charfiles::headerRecord());
    for (const auto& [name, stats] : characters) {
        charfiles::CHARNEWTYPE r;
        r.NAME = name;
        r.STATS = stats;
        const Bytes b = bytesOf(r);
        all.insert(all.end(), b.begin(), b.end());
    }
    return all;
}

// A modal dialog ends when the queued input runs out, so each interaction with one is
// queued whole before the program runs on it.
struct Fight : TrackerApp {
    Fight() { start(); }

    void push(std::initializer_list<tv::KeyCode> codes) {
        for (tv::KeyCode k : codes) display.pushKey(k);
    }
    // Each text typed, then Tab to the next line, then Enter.
    void fill(const std::vector<std::string>& texts) {
        for (const auto& text : texts) {
            display.pushText(text);
            push({tv::kbTab});
        }
        push({tv::kbEnter});
    }

    // File > Open and the name typed into the file dialog; for a new file, Yes to the
    // question whether to create it.
    void open(const std::string& name, bool create) {
        push({tv::kbAltF});
        display.pushText("o" + dir.file(name));
        push({tv::kbEnter});
        if (create) push({tv::kbEnter});
        settle();
    }
    std::string name(int r) const { return row(firstListRow + r - 1).substr(listLeft, 4); }
    std::vector<std::string> names() const {
        std::vector<std::string> shown;
        for (int r = 1; r <= 5 && name(r) != "    "; ++r) shown.push_back(name(r));
        return shown;
    }
    void stepTo(int segment) {
        while (app->STATE.SEGMEN != segment) keys({tv::kbRight});
    }
    Bytes onDisk() const { return dir.read("FIGHT.CHR"); }

    // Three characters in one run of New Character (name, DEX, SPD, STUN, END, OCV, DCV,
    // ECV): Hawk DEX 20 SPD 4, Bob DEX 12 SPD 6, Ann DEX 12 SPD 3.
    void setUp() {
        open("FIGHT.CHR", true);
        push({tv::kbF5});
        fill({"Ann", "12", "3", "25", "30", "4", "4", "3"});
        fill({"Hawk", "20", "4", "30", "40", "7", "6", "3"});
        fill({"Bob", "12", "6", "20", "20", "5", "5", "2"});
        keys({tv::kbEsc});
    }
};

using Names = std::vector<std::string>;

TEST(Fight, ThreeNewCharactersInOneRunFillTheListsAndTheFile) {
    Fight t;
    EXPECT_FALSE(t.app->commandEnabled(tracker::CMNEWCHAR));
    t.setUp();
    EXPECT_EQ(t.app->STATE.COMBATROSTER.getCount(), 3) << t.screen();
    EXPECT_EQ(t.onDisk(), fileOf({{"Ann", {12, 3, 4, 4, 3, 25, 30}},
                                  {"Hawk", {20, 4, 7, 6, 3, 30, 40}},
                                  {"Bob", {12, 6, 5, 5, 2, 20, 20}}}));
    EXPECT_EQ(t.names(), (Names{"Hawk", "Bob ", "Ann "}));  // segment 12: everyone acts
    t.keys({tv::kbRight});  // segment 1: SPD 12 only
    EXPECT_EQ(t.names(), Names{});
    t.stepTo(2);
    EXPECT_EQ(t.names(), Names{"Bob "});
    t.stepTo(3);
    EXPECT_EQ(t.names(), Names{"Hawk"});
    t.stepTo(4);
    EXPECT_EQ(t.names(), (Names{"Bob ", "Ann "}));
    t.keys({tv::kbAlt2});  // All Characters, in roster order whatever the segment
    EXPECT_EQ(t.names(), (Names{"Hawk", "Bob ", "Ann "}));
}

TEST(Fight, AStarFlagHidesForTwoPhasesAndHoldingAndStunWork) {
    Fight t;
    t.setUp();
    t.push({tv::kbCtrlF});  // on the acting cursor: Hawk
    t.fill({"*", "2"});
    t.settle();
    EXPECT_EQ(t.names(), (Names{"Bob ", "Ann "}));  // hidden at once
    t.stepTo(3);
    EXPECT_EQ(t.names(), Names{});
    t.stepTo(6);
    EXPECT_EQ(t.names(), Names{"Bob "});
    t.keys({tv::kbAlt2});
    EXPECT_EQ(t.row(firstListRow).substr(listLeft + 45, 1), "*");
    t.keys({tv::kbAlt1});
    t.stepTo(9);
    EXPECT_EQ(t.names(), Names{"Hawk"});  // the third phase after: shown again

    t.type("h");  // Hawk holds
    EXPECT_EQ(t.row(firstHoldingRow).substr(1, 4), "Hawk");
    t.type("a");  // and acts from the Holding cursor
    EXPECT_EQ(t.row(firstHoldingRow).substr(1, 4), "    ");

    t.type("12");
    t.keys({tv::kbAltS});
    EXPECT_EQ(t.app->STATE.COMBATROSTER.at(0)->STUN, 18);
    EXPECT_EQ(t.row(firstListRow).substr(listLeft + 48, 3), " 18");
}

TEST(Fight, EditRemoveReopenAndClearAll) {
    Fight t;
    t.setUp();
    t.push({tv::kbF6, tv::kbEnter});  // Select Character: Hawk, the first in roster order
    t.settle();
    EXPECT_TRUE(t.onScreen("Edit Character"));
    EXPECT_TRUE(t.onScreen("Hawk"));
    t.push({tv::kbF6, tv::kbEnter, tv::kbTab});
    t.fill({"21"});  // DEX: the shown text is selected and replaced
    t.settle();
    EXPECT_EQ(t.app->STATE.COMBATROSTER.at(0)->DEX, 21);
    const Bytes edited = fileOf({{"Ann", {12, 3, 4, 4, 3, 25, 30}},
                                 {"Hawk", {21, 4, 7, 6, 3, 30, 40}},
                                 {"Bob", {12, 6, 5, 5, 2, 20, 20}}});
    EXPECT_EQ(t.onDisk(), edited);

    t.keys({tv::kbF7, tv::kbDown, tv::kbEnter, tv::kbEsc});  // Bob back into the file roster
    EXPECT_EQ(t.app->STATE.COMBATROSTER.getCount(), 2);
    ASSERT_EQ(t.app->STATE.FILEROSTER.getCount(), 1);
    EXPECT_EQ(t.app->STATE.FILEROSTER.at(0)->NAME, "Bob");
    EXPECT_TRUE(t.app->commandEnabled(tracker::CMLOADCHARS));
    EXPECT_EQ(t.onDisk(), edited);  // removing writes nothing

    t.keys({tv::kbF9, tv::kbEnter});  // Yes
    EXPECT_EQ(t.app->STATE.COMBATROSTER.getCount(), 0);
    EXPECT_FALSE(t.app->STATE.CHARFILEOPEN);
    EXPECT_FALSE(t.app->commandEnabled(tracker::CMNEWCHAR));
    EXPECT_FALSE(t.app->commandEnabled(tracker::CMREMOVECHARS));
    EXPECT_EQ(t.names(), Names{});

    t.open("FIGHT.CHR", false);  // read back: the three records as they were written
    EXPECT_EQ(t.onDisk(), edited);
    ASSERT_EQ(t.app->STATE.FILEROSTER.getCount(), 3);
    const tracker::TCHARACTER& hawk = *t.app->STATE.FILEROSTER.at(2);  // by name: Ann, Bob, Hawk
    EXPECT_EQ(hawk.NAME, "Hawk");
    EXPECT_EQ(hawk.DEX, 21);
    EXPECT_EQ(hawk.ENDUR, 40);
    EXPECT_EQ(hawk.FILENAME, t.dir.file("FIGHT.CHR"));
    t.keys({tv::kbF8, tv::kbEnter, tv::kbEsc});  // Load Ann into combat
    EXPECT_EQ(t.names(), Names{"Ann "});
    EXPECT_TRUE(t.app->commandEnabled(tracker::CMCLEARALL));
}

TEST(Fight, AHoldingCharacterRemovedOrClearedLeavesTheHoldingList) {
    Fight t;
    t.setUp();
    t.stepTo(3);  // Hawk acts and holds
    t.type("h");
    ASSERT_EQ(t.row(firstHoldingRow).substr(1, 4), "Hawk");
    t.keys({tv::kbF7, tv::kbEnter, tv::kbEsc});  // Remove: Hawk, the first in roster order
    EXPECT_EQ(t.row(firstHoldingRow).substr(1, 4), "    ");

    t.keys({tv::kbF8, tv::kbEnter, tv::kbEsc});  // Hawk back from the file, and holding again
    t.stepTo(6);
    t.type("h");
    ASSERT_NE(t.row(firstHoldingRow).substr(1, 4), "    ");
    t.keys({tv::kbF9, tv::kbEnter});  // Clear All
    EXPECT_EQ(t.row(firstHoldingRow).substr(1, 4), "    ");
}

}  // namespace
