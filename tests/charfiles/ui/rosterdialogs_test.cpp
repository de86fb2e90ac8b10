// The Load, Delete and Remove Characters dialogs, run from queued keys.
#include "charfiles/ui/rosterdialogs.h"

#include <gtest/gtest.h>

#include "support/roster_harness.h"

namespace {

using namespace tv;
using rostertest::characterFile;
using rostertest::Harness;

// Keeps the roster's own order, which the tests compare along with the names.
std::vector<std::string> namesIn(const charfiles::TCHARACTERS& roster) {
    std::vector<std::string> names;
    roster.forEach([&](const tracker::TCHARACTER& c) { names.push_back(c.NAME); });
    return names;
}
using Names = std::vector<std::string>;

TEST(RosterDialogs, LoadListsTheFileRosterBesideItsButtons) {
    Harness h;
    // Zed comes first in the file and Ann first in the dialog, so the list is seen to be sorted.
    h.open("HEROES.CHR", characterFile({{"Zed", 9}, {"Ann", 12}}));
    EXPECT_FALSE(h.run([&] { charfiles::LOADCHARACTERS(h.app, h.state, h.roster); }));
    // At (20,5) on the desktop, one row below the menu bar; list items start one column in.
    EXPECT_NE(h.row(6).find("Load Characters"), std::string::npos);
    EXPECT_EQ(h.row(8).substr(23, 3), "Ann");
    EXPECT_EQ(h.row(9).substr(23, 3), "Zed");
    EXPECT_NE(h.row(8).substr(45, 10).find("Load"), std::string::npos);
    EXPECT_NE(h.row(11).substr(45, 10).find("Cancel"), std::string::npos);
}

TEST(RosterDialogs, LoadStaysOpenAndMovesEachFocusedCharacter) {
    Harness h;
    h.open("HEROES.CHR", characterFile({{"Ann", 12}, {"Bob", 8}, {"Cy", 10}}));
    // The pointer is kept to show later that the very same object moved to the combat roster and
    // not a copy of it.
    const tracker::TCHARACTER* bob = h.state.FILEROSTER.at(1);
    h.display.pushKey(kbDown);
    h.display.pushKey(kbEnter);  // Bob
    h.display.pushKey(kbEnter);  // the focus stays on row 2: Cy
    // Moving a character does not close the dialog, so it is still waiting here, with Ann alone in
    // the list.
    ASSERT_FALSE(h.run([&] { charfiles::LOADCHARACTERS(h.app, h.state, h.roster); }));
    EXPECT_EQ(h.row(8).substr(23, 3), "Ann");
    EXPECT_EQ(h.row(9).substr(23, 3), "   ");

    h.display.pushKey(kbEnter);  // Ann
    h.display.pushKey(kbEnter);  // the list is empty: nothing
    h.display.pushKey(kbEsc);
    // Three characters have been loaded by now, but the commands are switched only when the dialog
    // closes.
    EXPECT_FALSE(h.on(tracker::CMEDITCHAR));
    ASSERT_TRUE(h.run([&] { charfiles::LOADCHARACTERS(h.app, h.state, h.roster); }));
    // The combat roster goes by DEX, highest first: 12, 10, 8. The order of loading, Bob, Cy, Ann,
    // does not matter.
    EXPECT_EQ(namesIn(h.state.COMBATROSTER), (Names{"Ann", "Cy", "Bob"}));
    EXPECT_EQ(h.state.COMBATROSTER.at(2), bob);
    EXPECT_EQ(h.state.FILEROSTER.getCount(), 0);
    EXPECT_TRUE(h.on(tracker::CMEDITCHAR));
}

TEST(RosterDialogs, DeleteIsNotTheDefaultButton) {
    Harness h;
    h.open("HEROES.CHR", characterFile({{"Ann", 12}, {"Bob", 8}}));
    // Were Delete the default, this Enter would remove Ann, who has the focus, and the names below
    // would differ.
    h.display.pushKey(kbEnter);  // no default button: nothing
    h.display.pushKey(kbDown);
    h.display.pushKey(kbAltD);
    h.display.pushKey(kbEsc);
    ASSERT_TRUE(h.run([&] { charfiles::DELETECHARACTERS(h.app, h.state, h.roster); }));
    EXPECT_EQ(namesIn(h.state.FILEROSTER), Names{"Ann"});
    const auto file = h.dir.read("HEROES.CHR");
    // Records are 28 bytes, so Ann's starts at 28 and Bob's at 56. Deleting does not shorten the
    // file: Bob's record stays in place with the name "@".
    EXPECT_EQ(charfiles::recordName(std::span(file).subspan(28, 28)), "Ann");
    EXPECT_EQ(charfiles::recordName(std::span(file).subspan(56, 28)), "@");
}

TEST(RosterDialogs, RemoveSendsCharactersBackAndSwitchesTheCommands) {
    Harness h;
    h.open("HEROES.CHR", characterFile({{"Ann", 12}, {"Bob", 8}}));
    h.roster.LOADCHARACTER(0);
    // Index 0 again, because Bob moved up to it when Ann left the list.
    h.roster.LOADCHARACTER(0);
    h.roster.LOADDONE();
    // Loading is switched off by hand so that finding it on at the end is the work of the Remove
    // command.
    h.commands.disableCommands(std::array<tracker::Command, 1>{tracker::CMLOADCHARS});
    EXPECT_FALSE(h.run([&] { charfiles::REMOVECHARACTERS(h.app, h.state, h.roster); }));
    EXPECT_NE(h.row(6).find("Remove Characters"), std::string::npos);
    EXPECT_NE(h.row(8).substr(45, 12).find("Remove"), std::string::npos);

    h.display.pushKey(kbEnter);
    h.display.pushKey(kbEnter);
    h.display.pushKey(kbEnter);  // the list is empty: nothing
    h.display.pushKey(kbEsc);
    ASSERT_TRUE(h.run([&] { charfiles::REMOVECHARACTERS(h.app, h.state, h.roster); }));
    EXPECT_EQ(h.state.COMBATROSTER.getCount(), 0);
    // Both characters are back in the file roster, so they can be loaded again.
    EXPECT_EQ(namesIn(h.state.FILEROSTER), (Names{"Ann", "Bob"}));
    EXPECT_FALSE(h.on(tracker::CMREMOVECHARS));
    EXPECT_TRUE(h.on(tracker::CMLOADCHARS));
}

}  // namespace
