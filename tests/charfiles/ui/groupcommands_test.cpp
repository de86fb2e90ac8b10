// Save, Load and Edit Group run from queued keys: the group dialog, the file dialogs and
// the message boxes, on group files in a scratch directory.
#include "charfiles/ui/groupcommands.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "charfiles/ui/groupdialog.h"
#include "support/roster_harness.h"

namespace {

using namespace tv;
using charfiles::GroupRead;
using rostertest::Harness;
using Names = std::vector<std::string>;

// The names come in roster order, so comparing this list checks the order as well as who is in it.
Names namesIn(const charfiles::TCHARACTERS& roster) {
    Names names;
    roster.forEach([&](const tracker::TCHARACTER& c) { names.push_back(c.NAME); });
    return names;
}

// The tracker's types go into the registry before any test body runs, because the group commands
// are built on that registry to read and write characters as stream objects.
struct GroupHarness : Harness {
    GroupHarness() { tracker::registerTrackerTypes(registry); }

    // Each pair is a name and a DEX. The combat roster places the higher DEX first whatever the
    // order given here: Zed 9 and Ann 14 are listed as Ann, Zed.
    void fight(std::initializer_list<std::pair<const char*, const char*>> characters) {
        for (const auto& [name, dex] : characters)
            (void)state.COMBATROSTER.insert(
                std::make_unique<tracker::TCHARACTER>(name, dex, "4", "5", "5", "3", "30", "25", -1, 0, ""));
    }
    // The name typed into the file dialog, then Enter.
    void chooseFile(const std::string& name) {
        display.pushText(dir.file(name));
        display.pushKey(kbEnter);
    }
    // Each row is searched by itself, so a text that wraps onto a second row is not found.
    bool screenShows(const std::string& text) const {
        for (int y = 0; y < 25; ++y)
            if (row(y).find(text) != std::string::npos) return true;
        return false;
    }
    // Reads the file back through READGROUP. A file that is missing or yields no list gives the
    // one name "(unreadable)", which keeps that case apart from an empty group.
    Names groupIn(const std::string& name) const {
        const GroupRead read = groups.READGROUP(dir.file(name));
        return read.list ? namesIn(*read.list) : Names{"(unreadable)"};
    }

    objects::TStreamRegistry registry;
    // Members are built in the order of their declaration, so the registry has to stand above the
    // commands that are given it.
    charfiles::TGROUPCOMMANDS groups{state, registry, desktop, commands};
    THistoryLists histories;
};

TEST(GroupDialog, ListsTheFightOnTheLeftAndTheGroupOnTheRight) {
    GroupHarness h;
    h.fight({{"Zed", "9"}, {"Ann", "14"}});
    // The left list starts on Ann, so one step down reaches Zed. The run then ends with the dialog
    // still waiting for a key, which is why it yields false and the screen can be examined.
    h.display.pushKey(kbDown);
    h.display.pushKey(kbEnter);  // Add is the default: Zed
    EXPECT_FALSE(h.run([&] { charfiles::SAVEGROUP(h.app, h.histories, h.groups); }));
    // At (10,5) on the desktop, one row below the menu bar; list items one column in.
    EXPECT_NE(h.row(6).find("Save Group"), std::string::npos);
    EXPECT_EQ(h.row(8).substr(13, 3), "Ann");
    EXPECT_EQ(h.row(9).substr(13, 3), "Zed");
    EXPECT_EQ(h.row(8).substr(35, 3), "Zed");
    for (const auto& [y, button] : std::vector<std::pair<int, std::string>>{
             {8, "Add"}, {10, "Remove"}, {12, "Ok"}, {14, "Cancel"}})
        EXPECT_NE(h.row(y).substr(57, 10).find(button), std::string::npos) << button;
}

TEST(SaveGroup, AddsOnceRemovesAndWritesTheChosenFile) {
    GroupHarness h;
    h.fight({{"Ann", "14"}, {"Bob", "12"}, {"Cy", "10"}});
    // Adding gives Ann, Bob, Cy; Tab moves to the group list, Alt-R removes Ann there and Alt-K
    // accepts, so Bob and Cy are left. The keys are used up by a run, so every run of the command
    // needs them queued again.
    const auto editGroup = [&h] {
        for (const KeyCode key : {kbEnter,  // Ann
                                  kbEnter,  // Ann again: still one
                                  kbDown, kbEnter, kbDown, kbEnter,  // Bob, Cy
                                  kbTab,    // the group list, on Ann
                                  kbAltR, kbAltK})
            h.display.pushKey(key);
    };
    editGroup();
    EXPECT_FALSE(h.run([&] { charfiles::SAVEGROUP(h.app, h.histories, h.groups); }));
    EXPECT_TRUE(h.screenShows("Save Group As"));

    editGroup();
    h.chooseFile("PARTY");  // the wildcard's extension is added
    ASSERT_TRUE(h.run([&] { charfiles::SAVEGROUP(h.app, h.histories, h.groups); }));
    EXPECT_EQ(h.groupIn("PARTY.GRP"), (Names{"Bob", "Cy"}));
    // Saving leaves all three characters in the fight, though only two went into the file, and the
    // working group list is empty again once the command has returned.
    EXPECT_EQ(h.state.COMBATROSTER.getCount(), 3);
    EXPECT_EQ(h.state.GROUPLIST.getCount(), 0);
}

TEST(SaveGroup, CancelInEitherDialogWritesNothing) {
    // In the first pass Esc closes the group dialog; in the second Alt-K accepts the group and Esc
    // closes the file dialog that follows.
    for (const bool inFileDialog : {false, true}) {
        GroupHarness h;
        h.fight({{"Ann", "14"}});
        h.display.pushKey(kbEnter);
        if (inFileDialog) h.display.pushKey(kbAltK);
        h.display.pushKey(kbEsc);
        ASSERT_TRUE(h.run([&] { charfiles::SAVEGROUP(h.app, h.histories, h.groups); }));
        EXPECT_EQ(h.groupIn("PARTY.GRP"), Names{"(unreadable)"});
        // An empty directory also rules out a file written under some other name.
        EXPECT_TRUE(std::filesystem::is_empty(h.dir.path())) << inFileDialog;
    }
}

TEST(SaveGroup, ACharacterWhosePathDoesNotFitIsNamedAndNothingIsWritten) {
    GroupHarness h;
    h.fight({{"Ann", "14"}});
    // The path is 102 characters long: a slash, 90 letters and the 11 of "/HEROES.CHR". It is set
    // on the character directly, so no such file has to exist.
    h.state.COMBATROSTER.at(0)->FILENAME = "/" + std::string(90, 'd') + "/HEROES.CHR";
    h.display.pushKey(kbEnter);
    h.display.pushKey(kbAltK);
    h.chooseFile("PARTY.GRP");
    EXPECT_FALSE(h.run([&] { charfiles::SAVEGROUP(h.app, h.histories, h.groups); }));
    EXPECT_TRUE(h.screenShows("The path of Ann's"));
    // The refusal must leave no partly written group behind, so the directory is checked and not
    // just PARTY.GRP.
    EXPECT_TRUE(std::filesystem::is_empty(h.dir.path()));
}

TEST(LoadGroup, AMissingFileIsToldInItsBoxAndNothingChanges) {
    // Both commands begin by asking for a file, so the same keys take either of them to the same
    // message.
    for (const auto command : {charfiles::LOADGROUP, charfiles::EDITGROUP}) {
        GroupHarness h;
        h.chooseFile("NONE.GRP");
        EXPECT_FALSE(h.run([&] { command(h.app, h.histories, h.groups); }));
        // The box at (23,6) on the desktop; its text starts three columns in.
        bool inPlace = false;
        // Column 26 is the box's 23 plus three, and 30 is the length of the message. The column is
        // exact, while the row may be any inside the box.
        for (int y = 8; y < 16; ++y) inPlace |= h.row(y).substr(26, 30) == "That Group File Doesn't Exist.";
        EXPECT_TRUE(inPlace);
        EXPECT_NE(h.row(7).find("Information"), std::string::npos);
        // The first run stopped at the open box. The second repeats the choice and adds the Enter
        // that closes it, to see the command return.
        h.chooseFile("NONE.GRP");
        h.display.pushKey(kbEnter);
        ASSERT_TRUE(h.run([&] { command(h.app, h.histories, h.groups); }));
        EXPECT_EQ(h.state.COMBATROSTER.getCount(), 0);
    }
}

TEST(LoadGroup, ADamagedFileIsReportedAndTheFightStaysAsItWas) {
    GroupHarness h;
    h.fight({{"Ann", "14"}});
    // These few bytes exist as a file but do not read as a group, so the command gets past the
    // check for a missing file and fails in the reading.
    h.dir.write("BAD.GRP", {0xE9, 0x03, 5, 0, 20, 0, 10, 0, 0});
    h.chooseFile("BAD.GRP");
    EXPECT_FALSE(h.run([&] { charfiles::LOADGROUP(h.app, h.histories, h.groups); }));
    EXPECT_TRUE(h.screenShows("Cannot read the group file."));
    h.chooseFile("BAD.GRP");
    h.display.pushKey(kbEnter);
    ASSERT_TRUE(h.run([&] { charfiles::LOADGROUP(h.app, h.histories, h.groups); }));
    // Ann must still be there: a failed load may neither clear the fight nor add to it.
    EXPECT_EQ(namesIn(h.state.COMBATROSTER), Names{"Ann"});
}

TEST(LoadGroup, BringsTheGroupIntoCombatAndSwitchesTheCommands) {
    GroupHarness h;
    h.fight({{"Ann", "14"}, {"Bob", "12"}});
    h.display.pushKey(kbEnter);
    h.display.pushKey(kbDown);
    h.display.pushKey(kbEnter);
    h.display.pushKey(kbAltK);
    h.chooseFile("PARTY.GRP");
    ASSERT_TRUE(h.run([&] { charfiles::SAVEGROUP(h.app, h.histories, h.groups); }));
    // With the fight emptied, the names found after loading can have come only from the file.
    h.state.COMBATROSTER.freeAll();

    // The file was saved as PARTY.GRP, so the lower-case name must still find it.
    h.chooseFile("party.grp");
    ASSERT_TRUE(h.run([&] { charfiles::LOADGROUP(h.app, h.histories, h.groups); }));
    EXPECT_EQ(namesIn(h.state.COMBATROSTER), (Names{"Ann", "Bob"}));
    EXPECT_TRUE(h.on(tracker::CMSAVEGROUP));
    EXPECT_FALSE(h.on(tracker::CMDELETECHARS));  // no character file is current
    EXPECT_FALSE(h.on(tracker::CMEDITEXT));
}

TEST(EditGroup, EditsTheFilesGroupAndSavesItWithoutPuttingItIntoCombat) {
    GroupHarness h;
    h.fight({{"Ann", "14"}, {"Cy", "10"}});
    h.display.pushKey(kbEnter);  // Ann
    h.display.pushKey(kbAltK);
    h.chooseFile("PARTY.GRP");
    ASSERT_TRUE(h.run([&] { charfiles::SAVEGROUP(h.app, h.histories, h.groups); }));
    // Ann has the higher DEX and is therefore at index 0. With her gone, the Ann seen in the group
    // dialog can come only from the file.
    h.state.COMBATROSTER.atFree(0);  // Ann leaves the fight

    h.chooseFile("PARTY.GRP");
    h.display.pushKey(kbEnter);  // Cy joins the group
    EXPECT_FALSE(h.run([&] { charfiles::EDITGROUP(h.app, h.histories, h.groups); }));
    EXPECT_TRUE(h.screenShows("Edit Group"));
    EXPECT_EQ(h.row(8).substr(35, 3), "Ann");
    EXPECT_EQ(h.row(9).substr(35, 2), "Cy");

    // Nothing was saved by the run above, so the file still holds Ann alone and Cy has to be added
    // again on the way to the file dialog.
    h.chooseFile("PARTY.GRP");
    h.display.pushKey(kbEnter);
    h.display.pushKey(kbAltK);
    EXPECT_FALSE(h.run([&] { charfiles::EDITGROUP(h.app, h.histories, h.groups); }));
    EXPECT_TRUE(h.screenShows("Save Edited Group As"));

    h.chooseFile("PARTY.GRP");
    h.display.pushKey(kbEnter);
    h.display.pushKey(kbAltK);
    h.chooseFile("BIGGER.GRP");
    ASSERT_TRUE(h.run([&] { charfiles::EDITGROUP(h.app, h.histories, h.groups); }));
    EXPECT_EQ(h.groupIn("BIGGER.GRP"), (Names{"Ann", "Cy"}));
    // Saving under a second name leaves the group it was read from unchanged.
    EXPECT_EQ(h.groupIn("PARTY.GRP"), Names{"Ann"});
    // Ann is in both groups but not in the fight, which shows that editing does not load the
    // group.
    EXPECT_EQ(namesIn(h.state.COMBATROSTER), Names{"Cy"});
}

}  // namespace
