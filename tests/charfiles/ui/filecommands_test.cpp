// Open, Clear All, the status box and the DOS shell over their message boxes.
#include "charfiles/ui/filecommands.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

#include "charfiles/ui/dosshell.h"
#include "charfiles/ui/statusbox.h"
#include "platform/dos/names.h"
#include "support/roster_harness.h"

namespace {

using namespace tv;
using charfiles::OpenOutcome;
using rostertest::characterFile;
using rostertest::Harness;

// Searches row by row, so the text must fit on one row; a message that wraps has to be checked by
// a part of it.
bool screenShows(const Harness& h, const std::string& text) {
    for (int y = 0; y < 25; ++y)
        if (h.row(y).find(text) != std::string::npos) return true;
    return false;
}

TEST(OpenCommand, TheFileDialogListsCharacterFilesIgnoringCaseAndOpensOne) {
    Harness h;
    tv::THistoryLists histories;
    // The lower-case extension must still match the *.CHR pattern.
    h.dir.write("heroes.chr", characterFile({{"Ann", 12}}));
    h.dir.write("NOTES.TXT", {});
    h.display.pushText(h.dir.path() + "/*.CHR");
    h.display.pushKey(kbEnter);  // lists that directory, the focus on the list
    // False means the keys ran out while the dialog was still open, which leaves the file list on
    // the screen to be read.
    EXPECT_FALSE(h.run([&] { charfiles::OPEN(h.app, histories, h.roster); }));
    EXPECT_TRUE(screenShows(h, "Open a File"));
    EXPECT_TRUE(screenShows(h, "heroes.chr"));
    EXPECT_FALSE(screenShows(h, "NOTES.TXT"));

    // This is a new dialog, so the pattern is entered again; the second Enter then takes the
    // focused list entry.
    h.display.pushText(h.dir.path() + "/*.CHR");
    h.display.pushKey(kbEnter);
    h.display.pushKey(kbEnter);  // the first file
    ASSERT_TRUE(h.run([&] { charfiles::OPEN(h.app, histories, h.roster); }));
    EXPECT_EQ(h.state.CHARFILENAME, h.dir.file("heroes.chr"));
    EXPECT_EQ(h.state.FILEROSTER.getCount(), 1);
    EXPECT_TRUE(h.on(tracker::CMLOADCHARS));

    // Cancelling keeps the file that is already open.
    h.display.pushKey(kbEsc);
    ASSERT_TRUE(h.run([&] { charfiles::OPEN(h.app, histories, h.roster); }));
    EXPECT_EQ(h.state.CHARFILENAME, h.dir.file("heroes.chr"));
}

TEST(OpenCharacterFile, AMissingFileIsCreatedOnlyOnYes) {
    Harness h;
    const std::string path = h.dir.file("NEW.CHR");
    EXPECT_FALSE(h.run([&] { charfiles::OPENCHARFILE(h.app, h.roster, path); }));
    EXPECT_TRUE(screenShows(h, "Do you want to create a new"));

    struct Case {
        KeyCode key;
        OpenOutcome outcome;
    };
    // The order matters: the two refusals need the file to be missing, and the last case creates
    // it.
    for (const Case& c : {Case{kbEsc, OpenOutcome::notCreated}, Case{kbAltN, OpenOutcome::notCreated},
                          Case{kbEnter, OpenOutcome::created}}) {  // Yes has the focus
        h.display.pushKey(c.key);
        OpenOutcome outcome{};
        ASSERT_TRUE(h.run([&] { outcome = charfiles::OPENCHARFILE(h.app, h.roster, path); }));
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(dos::fileExists(path), c.outcome == OpenOutcome::created);
    }
    // A new, empty file allows adding characters but has none to load, so the two commands differ.
    EXPECT_TRUE(h.on(tracker::CMNEWCHAR));
    EXPECT_FALSE(h.on(tracker::CMLOADCHARS));
    // The current file again: no question, nothing read.
    ASSERT_TRUE(h.run([&] { EXPECT_EQ(charfiles::OPENCHARFILE(h.app, h.roster, path), OpenOutcome::alreadyCurrent); }));
}

TEST(OpenCharacterFile, AnObsoleteFileIsReportedInACentredBox) {
    Harness h;
    h.dir.write("OLD.CHR", rostertest::Bytes(26 * 3, 4));
    EXPECT_FALSE(h.run([&] { charfiles::OPENCHARFILE(h.app, h.roster, h.dir.file("OLD.CHR")); }));
    // The box spans columns 20..59: its text is centred within the inside.
    bool centred = false;
    // The inside is columns 21..58, 38 wide. The text is 21 characters with its leading space, so
    // (38 - 21) / 2 = 8 columns go before it and it starts at column 29.
    for (int y = 6; y < 16; ++y) centred |= h.row(y).substr(29, 21) == " Obsolete File Format";
    EXPECT_TRUE(centred);
    h.display.pushKey(kbEnter);
    OpenOutcome outcome{};
    ASSERT_TRUE(h.run([&] { outcome = charfiles::OPENCHARFILE(h.app, h.roster, h.dir.file("OLD.CHR")); }));
    EXPECT_EQ(outcome, OpenOutcome::obsolete);
    // The refused file does not become the current one.
    EXPECT_FALSE(h.state.CHARFILEOPEN);
}

TEST(OpenCharacterFile, AFileWithMoreCharactersThanTheListHoldsSaysSoOnce) {
    std::vector<std::pair<std::string, std::uint8_t>> characters;
    // The <= makes one character more than the list can hold, the smallest file that brings up the
    // message.
    for (int i = 0; i <= objects::TCollection::MAXCOLLECTIONSIZE; ++i) characters.push_back({"C" + std::to_string(i), 10});
    Harness h;
    h.dir.write("MANY.CHR", characterFile(characters));
    EXPECT_FALSE(h.run([&] { charfiles::OPENCHARFILE(h.app, h.roster, h.dir.file("MANY.CHR")); }));
    std::string screen;
    for (int y = 0; y < 25; ++y) screen += h.row(y);
    EXPECT_NE(screen.find("Only the first 16380 characters of"), std::string::npos) << screen;
    // The list is filled to its limit and the surplus character is left out, while the file stays
    // open.
    EXPECT_EQ(h.state.FILEROSTER.getCount(), objects::TCollection::MAXCOLLECTIONSIZE);
    // Choosing it again while it is current says nothing more.
    OpenOutcome outcome{};
    // No key is queued, so run can return true only if no box is shown.
    ASSERT_TRUE(h.run([&] { outcome = charfiles::OPENCHARFILE(h.app, h.roster, h.dir.file("MANY.CHR")); }));
    EXPECT_EQ(outcome, OpenOutcome::alreadyCurrent);
}

TEST(OpenCharacterFile, AFileThatCannotBeMadeIsReportedAndTheProgramGoesOn) {
    Harness h;
    const std::string path = h.dir.file("no/such/dir/NEW.CHR");
    h.display.pushKey(kbEnter);  // Yes to the create question; the error box then waits
    EXPECT_FALSE(h.run([&] { charfiles::OPENCHARFILE(h.app, h.roster, path); }));
    EXPECT_TRUE(screenShows(h, "Cannot create the character"));
    // Two keys this time: Yes to the question, then one to close the error box, so that the call
    // can return its outcome.
    h.display.pushKey(kbEnter);
    h.display.pushKey(kbEnter);
    OpenOutcome outcome{};
    ASSERT_TRUE(h.run([&] { outcome = charfiles::OPENCHARFILE(h.app, h.roster, path); }));
    EXPECT_EQ(outcome, OpenOutcome::cannotCreate);
    EXPECT_FALSE(h.state.CHARFILEOPEN);
}

TEST(ClearAll, NoKeepsEverythingWhileYesAndEscClear) {
    struct Case {
        KeyCode key;
        bool clears;
    };
    // Esc clears just as Yes does, unlike in the create question, where Esc means No. Only an
    // explicit No keeps the data.
    for (const Case& c : {Case{kbAltN, false}, Case{kbEsc, true}, Case{kbAltY, true}}) {
        Harness h;
        h.open("HEROES.CHR", characterFile({{"Ann", 12}, {"Bob", 8}}));
        // Moves one of the two characters from the file roster to the combat roster. Each then
        // holds 1, so the test sees both being emptied.
        h.roster.LOADCHARACTER(0);
        h.display.pushKey(c.key);
        ASSERT_TRUE(h.run([&] { charfiles::CLEARALL(h.app, h.roster); }));
        EXPECT_EQ(h.state.CHARFILEOPEN, !c.clears) << c.key;
        EXPECT_EQ(h.state.COMBATROSTER.getCount(), c.clears ? 0 : 1) << c.key;
        EXPECT_EQ(h.state.FILEROSTER.getCount(), c.clears ? 0 : 1) << c.key;
        EXPECT_EQ(h.on(tracker::CMNEWCHAR), !c.clears) << c.key;
    }
}

TEST(StatusBox, ShowsItsFiveLinesWhateverThePathsLength) {
    Harness h;
    // A path much longer than the box is wide (the scratch directory is long already).
    const std::string deep = "a-directory-with-a-rather-long-name";
    // The directory must exist before h.open writes the character file into it.
    ASSERT_EQ(::mkdir(h.dir.file(deep).c_str(), 0700), 0);
    h.open(deep + "/HEROES.CHR", characterFile({{"Ann", 12}}));
    EXPECT_FALSE(h.run([&] { charfiles::STATUS(h.app, h.roster); }));
    EXPECT_TRUE(screenShows(h, "System Status"));
    // A long path loses its beginning, marked by "...", so that the file name at its end stays
    // readable.
    EXPECT_TRUE(screenShows(h, " Current File: ...rather-long-name/HEROES.CHR"));
    EXPECT_TRUE(screenShows(h, " Characters in File: 1"));
    EXPECT_TRUE(screenShows(h, " Characters in Memory: 0"));
    EXPECT_TRUE(screenShows(h, " Remote Link = False"));
}

TEST(DosShell, HandsTheScreenOverAndTakesItBack) {
    Harness h;
    std::ostringstream out;
    // /bin/true ends at once, so the shell needs no input and the call returns by itself.
    ASSERT_TRUE(h.run([&] { charfiles::DOSSHELL(h.app, "/bin/true", out); }));
    EXPECT_EQ(out.str(), "Type EXIT to return...\n");
    // The display must be back in use, and resumed exactly once for the one shell run.
    EXPECT_FALSE(h.display.suspended());
    EXPECT_EQ(h.display.resumeCount(), 1);

    // A shell that cannot be started is reported in a box, which needs the screen to be back by
    // then. No key closes it, hence false.
    EXPECT_FALSE(h.run([&] { charfiles::DOSSHELL(h.app, h.dir.file("no-such-shell"), out); }));
    EXPECT_TRUE(screenShows(h, "Could not run"));
}

}  // namespace
