// The character dialogs on the headless screen: layouts, Tab order and focus, the New
// loop, Edit's shown numbers, Flag and Select.
#include "tracker/ui/chardialogs.h"

#include <gtest/gtest.h>

#include "support/roster_harness.h"

namespace {

using namespace tv;
using rostertest::characterFile;
using rostertest::Harness;

// Dialogs are centred on the 80 by 23 desktop, which starts on screen row 1; a caption
// starts one column inside its bounds.
struct Text {
    // Screen column and row, both counted from 0.
    int x, y;
    const char* text;
};

void expectTexts(const Harness& h, std::initializer_list<Text> texts) {
    // Only as many characters as the caption has are compared, so whatever follows it in the row
    // does not matter.
    for (const Text& t : texts) EXPECT_EQ(h.row(t.y).substr(t.x, std::string(t.text).size()), t.text) << t.text;
}

void addCharacter(Harness& h, const char* name, const char* dex, const char* stun = "30", const char* end = "25") {
    // SPD and the combat values are the same for everyone, so DEX, then the name, decides the
    // roster order. A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(h.state.COMBATROSTER.insert(std::make_unique<tracker::TCHARACTER>(name, dex, "4", "6", "5", "3", stun,
                                                                                end, -1, '\0', "")),
              nullptr);
}

TEST(NewCharacter, LayoutAndTabOrderFollowTheRecord) {
    Harness h;
    h.open("HEROES.CHR", characterFile({}));
    // With no key queued the dialog is left waiting: run gives false, and the screen can be read
    // as it stands. It gives true once the function has returned.
    EXPECT_FALSE(h.run([&] { tracker::NEWCHARACTER(h.app, h.roster); }));
    // 40 by 14: columns 20..59, screen rows 5..18. The STUN and ENDR captions are five
    // columns wide, so their colons fall outside.
    EXPECT_NE(h.row(5).find("New Character"), std::string::npos);
    expectTexts(h, {{23, 7, "Name:"}, {23, 9, "DEX:"}, {23, 11, "SPD:"}, {23, 13, "STUN"}, {23, 15, "ENDR"},
                    {37, 9, "OCV:"}, {37, 11, "DCV:"}, {37, 13, "ECV:"}});
    EXPECT_NE(h.row(16).substr(35, 10).find("Ok"), std::string::npos);
    EXPECT_NE(h.row(16).substr(48, 10).find("Cancel"), std::string::npos);
    EXPECT_EQ(h.display.cursor().y, 7);  // the name line has the focus

    // One text per field in Tab order: name, DEX, SPD, STUN, END, OCV, DCV, ECV.
    for (const char* text : {"Hawk", "21", "5", "44", "30", "8", "7", "3"}) {
        h.display.pushText(text);
        h.display.pushKey(kbTab);
    }
    // The eighth Tab has moved the focus past ECV; this brings it back so that Enter is pressed in
    // an input line. The Esc after it closes the empty dialog that New opens for the next
    // character.
    h.display.pushKey(kbShiftTab);
    h.display.pushKey(kbEnter);
    h.display.pushKey(kbEsc);
    ASSERT_TRUE(h.run([&] { tracker::NEWCHARACTER(h.app, h.roster); }));
    ASSERT_EQ(h.state.COMBATROSTER.getCount(), 1);
    // All seven numbers typed are different, so a changed Tab order would put at least two of them
    // in the wrong fields.
    const tracker::TCHARACTER& hawk = *h.state.COMBATROSTER.at(0);
    EXPECT_EQ(std::vector<int>({hawk.DEX, hawk.SPD, hawk.STUN, hawk.ENDUR, hawk.OCV, hawk.DCV, hawk.ECV}),
              std::vector<int>({21, 5, 44, 30, 8, 7, 3}));
}

TEST(NewCharacter, EntersUntilEscOrAnEmptyNameWithEmptyFieldsEachTime) {
    // Both keys must end the loop: Esc cancels, and Enter meets an empty name.
    for (KeyCode end : {kbEsc, kbEnter}) {
        Harness h;
        h.open("HEROES.CHR", characterFile({}));
        for (const char* name : {"Ann", "Bob"}) {
            h.display.pushText(name);
            h.display.pushKey(kbTab);
            h.display.pushText("12");
            h.display.pushKey(kbEnter);
        }
        // The keys last for two characters only, so the run stops with the third dialog open and
        // its fields can be checked.
        EXPECT_FALSE(h.run([&] { tracker::NEWCHARACTER(h.app, h.roster); }));
        EXPECT_EQ(h.row(7).substr(29, 15), std::string(15, ' '));  // the name line is empty again
        EXPECT_EQ(h.row(9).substr(29, 3), "   ");

        h.display.pushKey(end);
        ASSERT_TRUE(h.run([&] { tracker::NEWCHARACTER(h.app, h.roster); }));
        EXPECT_EQ(h.state.COMBATROSTER.getCount(), 2);
        // The open file has both characters as well, not just the roster.
        EXPECT_EQ(h.roster.charFile().characterCount(), 2);
        EXPECT_TRUE(h.on(tracker::CMFLAG));
    }
}

TEST(EditCharacter, ShowsNumbersCutToTwoCharactersAndClearsFlagAndHold) {
    Harness h;
    addCharacter(h, "Hawk", "100", "-15", "120");
    tracker::TCHARACTER& hawk = *h.state.COMBATROSTER.at(0);
    hawk.FFLAG = hawk.HFLAG = true;
    hawk.FCHAR = '*';
    EXPECT_FALSE(h.run([&] { tracker::EDITCHARACTER(h.app, h.roster, 0); }));
    EXPECT_NE(h.row(5).find("Edit Character"), std::string::npos);
    // DEX 100 shows as 10, STUN -15 as -1 and END 120 as 12: the first two characters, with a
    // minus sign counted as one.
    expectTexts(h, {{30, 7, "Hawk"}, {30, 9, "10"}, {30, 13, "-1"}, {30, 15, "12"}});

    h.display.pushKey(kbEsc);
    ASSERT_TRUE(h.run([&] { tracker::EDITCHARACTER(h.app, h.roster, 0); }));
    // The addresses are compared: after Esc the roster still holds the very same object, flag
    // included.
    EXPECT_EQ(h.state.COMBATROSTER.at(0), &hawk);
    EXPECT_TRUE(hawk.FFLAG);

    // Nothing is typed, yet Enter stores what the lines show, so DEX 100 becomes 10.
    h.display.pushKey(kbEnter);
    ASSERT_TRUE(h.run([&] { tracker::EDITCHARACTER(h.app, h.roster, 0); }));
    // Fetched from the roster again, so the checks hold whether the edit changed the old object or
    // put a new one in its place.
    const tracker::TCHARACTER& edited = *h.state.COMBATROSTER.at(0);
    EXPECT_EQ(edited.DEX, 10);
    EXPECT_EQ(edited.STUN, -1);
    EXPECT_EQ(edited.ENDUR, 12);
    EXPECT_FALSE(edited.FFLAG);
    EXPECT_FALSE(edited.HFLAG);
}

TEST(EditCharacter, ReportsARecordNoLongerInTheFile) {
    Harness h;
    h.open("HEROES.CHR", characterFile({{"Hawk", 20}}));
    h.roster.LOADCHARACTER(0);
    // Has to come after the load: the roster knows Hawk while the file underneath no longer has
    // that record.
    h.dir.write("HEROES.CHR", characterFile({{"@", 20}}));
    h.display.pushKey(kbEnter);
    // False because the message is still waiting for a key, which keeps it on the screen for the
    // search below.
    EXPECT_FALSE(h.run([&] { tracker::EDITCHARACTER(h.app, h.roster, 0); }));
    std::string screen;
    // All 25 rows are joined so that the text is found wherever the message box lies.
    for (int y = 0; y < 25; ++y) screen += h.row(y);
    EXPECT_NE(screen.find("Hawk; the file was not changed."), std::string::npos);
    EXPECT_EQ(h.dir.read("HEROES.CHR"), characterFile({{"@", 20}}));
}

TEST(FlagCharacter, LayoutAndWhatItSets) {
    Harness h;
    addCharacter(h, "Hawk", "20");
    EXPECT_FALSE(h.run([&] { tracker::FLAGCHARACTER(h.app, h.roster, 0); }));
    // 40 by 9: columns 20..59, screen rows 8..16.
    EXPECT_NE(h.row(8).find("Flag Character"), std::string::npos);
    expectTexts(h, {{23, 10, "Symbol:"}, {23, 12, "Phases:"}});
    EXPECT_EQ(h.display.cursor().y, 10);

    struct Case {
        const char* symbol;
        const char* phases;
        KeyCode end;
        bool flagged;
    };
    // The cases share one character, and the one that sets the flag must come last, as the two
    // before it expect the flag to be off. Enter without phases and Esc with both fields filled
    // each leave it unset.
    for (const Case& c : {Case{"*", "", kbEnter, false}, Case{"*", "2", kbEsc, false}, Case{"*", "2", kbEnter, true}}) {
        h.display.pushText(c.symbol);
        h.display.pushKey(kbTab);
        h.display.pushText(c.phases);
        h.display.pushKey(c.end);
        ASSERT_TRUE(h.run([&] { tracker::FLAGCHARACTER(h.app, h.roster, 0); }));
        EXPECT_EQ(h.state.COMBATROSTER.at(0)->FFLAG, c.flagged) << c.phases << c.end;
    }
    EXPECT_EQ(h.state.COMBATROSTER.at(0)->FCHAR, '*');
    EXPECT_EQ(h.state.COMBATROSTER.at(0)->FPHASES, 2);
}

TEST(SelectCharacter, ListsTheRosterInOrderAndReturnsTheFocusedIndex) {
    Harness h;
    // Added first but listed second, since the roster puts DEX 20 before DEX 8.
    addCharacter(h, "Slow", "8");
    addCharacter(h, "Fast", "20");
    EXPECT_FALSE(h.run([&] { tracker::SELECTCHARACTER(h.app, h.state); }));
    // 40 by 15: columns 20..59, screen rows 5..19; the list starts at (3,3), one column in.
    EXPECT_NE(h.row(5).find("Select Character"), std::string::npos);
    expectTexts(h, {{24, 8, "Fast"}, {24, 9, "Slow"}});

    struct Case {
        std::vector<KeyCode> keys;
        int index;
    };
    // Esc gives -1 even after the focus has moved to another row.
    for (const Case& c : {Case{{kbDown, kbEnter}, 1}, Case{{kbEnter}, 0}, Case{{kbDown, kbEsc}, -1}}) {
        for (KeyCode k : c.keys) h.display.pushKey(k);
        // No case expects -2, so an index that was never assigned cannot pass for the -1 of Esc.
        int index = -2;
        ASSERT_TRUE(h.run([&] { index = tracker::SELECTCHARACTER(h.app, h.state); }));
        EXPECT_EQ(index, c.index);
    }
}

}  // namespace
