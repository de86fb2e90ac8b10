// The remote terminal's shell: the start-up screen, RMVORN.CFG and Set Prefs, the
// command sets, help, the keys that do nothing, and what shut-down removes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "platform/tv/helpsource.h"
#include "remote/commands.h"
#include "common/ui/apppalette.h"
#include "common/ui/colorgroups.h"
#include "remote_app.h"

namespace {

using remote_test::RemoteApp;
using Bytes = std::vector<unsigned char>;

TEST(RemoteShell, StartsWithTheSixWindowsTheMenuBarAndTheStatusLine) {
    RemoteApp r;
    r.start();
    // Each hex escape in these row strings is followed by a space, another escape or the end of
    // the literal. A letter A to F straight after it would be read as another hex digit. The
    // length given to substr has to equal the literal's length in bytes.
    EXPECT_EQ(r.row(0).substr(0, 38), "  \xF0  File  Player  Link  Options  Help");
    EXPECT_EQ(r.row(2).substr(0, 43), "\xB3 Input:           \xB3\xB3 Segment: 12  Turn:  0");
    EXPECT_NE(r.row(4).find(" Dice "), std::string::npos) << r.screen();
    EXPECT_NE(r.row(4).find(" Message Window "), std::string::npos);
    EXPECT_EQ(r.row(7).substr(20, 51), "\xB3    Confidential     Confidential     Confidential");
    EXPECT_EQ(r.row(9).substr(20, 40), "\xB3                No Message Chat Pending");
    EXPECT_NE(r.row(11).find(" Players "), std::string::npos);
    EXPECT_EQ(r.row(12).substr(0, 8), "\xBA Name  ");
    EXPECT_EQ(r.row(22).substr(20, 25), "\xB3 Communcations Link: OFF");
    EXPECT_EQ(r.row(24).substr(0, 72), " F1 Help  F3 Send Dice  F5 New  F6 Edit  F9 Clear  F10 Reset  Alt-Q Quit");
    // The Players window was made last: it is the active one (double frame).
    EXPECT_EQ(r.row(11).substr(0, 1), "\xC9");
}

TEST(RemoteShell, ShowsTheAboutBoxAtStartUp) {
    RemoteApp r;
    // With false no Enter is queued, so the box is still up when the queue runs empty.
    r.start(false);
    EXPECT_TRUE(r.onScreen(" About ")) << r.screen();
    EXPECT_TRUE(r.onScreen("The Remote VORN Ver 1.0"));
}

TEST(RemoteShell, AFirstStartCreatesTheSettingsFileWithTwoZeroWords) {
    RemoteApp r;
    r.start();
    // Four bytes are two 16-bit words, flags first and then the port.
    EXPECT_EQ(r.dir.read("RMVORN.CFG"), (Bytes{0, 0, 0, 0}));
}

// One case: the bytes put into the settings file and the two words the program should hold after
// reading them.
struct StoredSettings {
    const char* name;
    Bytes file;
    std::uint16_t flags;
    std::uint16_t port;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure message.
void PrintTo(const StoredSettings& s, std::ostream* os) { *os << s.name; }

class RemoteSettingsFile : public testing::TestWithParam<StoredSettings> {};

TEST_P(RemoteSettingsFile, ReadsTheWordsThatAreThereAndZeroForTheMissingOnes) {
    RemoteApp r;
    r.dir.write("rmvorn.cfg", GetParam().file);  // names are found ignoring case
    // The file has to be written before this call, which builds the program.
    r.start();
    EXPECT_EQ(r.app->STATE.SYSFLAGS.FLAGS, GetParam().flags);
    EXPECT_EQ(r.app->STATE.SYSFLAGS.CPORT, GetParam().port);
}

// Words are stored low byte first: {4, 1} is 4 + 1 * 256 = 0x104. A lone byte is no word, so {7}
// gives 0 and not 7, and bytes after the second word are ignored. The names become part of the
// test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Files, RemoteSettingsFile,
                         testing::Values(StoredSettings{"FlagsAndPort", {5, 0, 1, 0}, 5, 1},
                                         StoredSettings{"FlagsOnly", {4, 1}, 0x104, 0},
                                         StoredSettings{"HalfAWord", {7}, 0, 0},
                                         StoredSettings{"Empty", {}, 0, 0},
                                         StoredSettings{"LongerThanTwoWords", {1, 0, 0, 0, 9, 9, 9}, 1, 0}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(RemoteShell, SetPrefsWritesTheTickedBoxesAndThePortAtOnce) {
    RemoteApp r;
    r.start();
    r.keys({tv::kbAltP});
    EXPECT_TRUE(r.onScreen(" Set Prefs ")) << r.screen();
    // Sounds and Auto Send Dice ticked, then Com2 chosen. (Each keys() runs until its
    // keys are used up, and a dialog still open then is gone.)
    r.keys({tv::kbAltP, tv::kbSpace, tv::kbDown, tv::kbDown, tv::kbSpace, tv::kbTab, tv::kbDown, tv::kbEnter});
    EXPECT_FALSE(r.onScreen(" Set Prefs ")) << r.screen();
    // The first box is worth 1 and the third 4, together 5; Com2 is stored as port 1. The program
    // has not been shut down yet, so the file was written when the dialog was accepted.
    EXPECT_EQ(r.dir.read("RMVORN.CFG"), (Bytes{5, 0, 1, 0}));
    EXPECT_EQ(r.app->STATE.SYSFLAGS, (remote::SYS{5, 1}));
}

TEST(RemoteShell, SetPrefsCancelledChangesNothing) {
    RemoteApp r;
    r.start();
    // Space ticks a box that Esc then drops. F5 belongs in the same call: its dialog opens only
    // once the prefs have given up the keyboard.
    r.keys({tv::kbAltP, tv::kbSpace, tv::kbEsc, tv::kbF5});
    EXPECT_TRUE(r.onScreen("New Player")) << r.screen();  // the prefs are closed
    EXPECT_EQ(r.dir.read("RMVORN.CFG"), (Bytes{0, 0, 0, 0}));
    EXPECT_EQ(r.app->STATE.SYSFLAGS.FLAGS, 0);
}

TEST(RemoteShell, StartsWithThePlayerAndConnectedCommandsDisabled) {
    RemoteApp r;
    r.start();
    EXPECT_FALSE(r.enabled(remote::CMEDITPLAYER));
    EXPECT_FALSE(r.enabled(remote::CMREMPLAYER));
    EXPECT_FALSE(r.enabled(remote::CMDISCONNECT));
    EXPECT_FALSE(r.enabled(remote::CMSENDDICE));
    // Connect is offered even though this terminal has no serial line at all.
    EXPECT_TRUE(r.enabled(remote::CMCONNECT));
}

TEST(RemoteShell, ThePaletteHasTheHelpWindowsEntriesAfterTheStandardOnes) {
    for (tv::AppPalette kind : {tv::AppPalette::color, tv::AppPalette::blackWhite, tv::AppPalette::monochrome})
        EXPECT_EQ(common::GETPALETTE(kind).bytes().size(), 71u);
}

TEST(RemoteShell, ColorsOffersTheFourGroupsAndChangesThePaletteUntilTheEnd) {
    const std::vector<tv::TColorGroup> groups = common::colorGroups();
    // Must stop the test on failure, because groups[2] is read below.
    ASSERT_EQ(groups.size(), 4u);
    std::size_t items = 0;
    for (const auto& g : groups) items += g.items.size();
    EXPECT_EQ(items, 42u);
    EXPECT_EQ(groups[2].items.back().name, "Information pane");
    EXPECT_EQ(groups[2].items.back().index, 61);

    RemoteApp r;
    r.start();
    // A copy, so the change made through the dialog cannot alter it.
    const std::string before = r.app->getPalette().bytes();
    // Desktop Color: the next foreground colour, Ok.
    r.keys({tv::kbAltC});
    EXPECT_TRUE(r.onScreen(" Colors ")) << r.screen();
    // The two Tabs pass the group and item lists, leaving their first entries selected.
    r.keys({tv::kbAltC, tv::kbTab, tv::kbTab, tv::kbRight, tv::kbEnter});
    EXPECT_NE(r.app->getPalette().bytes(), before);
    EXPECT_EQ(r.dir.read("RMVORN.CFG"), (Bytes{0, 0, 0, 0}));  // colours are not saved
}

TEST(RemoteShell, F9AndF10ChangeNothing) {
    RemoteApp r;
    r.start();
    const std::string before = r.screen();
    r.keys({tv::kbF9, tv::kbF10, tv::kbEsc});
    // The whole screen is compared, so a leftover change in any window would fail this.
    EXPECT_EQ(r.screen(), before);
}

TEST(RemoteShell, ARightClickIsIgnoredEvenOnTheStatusLine) {
    RemoteApp r;
    r.start();
    // Columns count from 0: "F5 New" covers 24 to 29 of the status line, so 27 is its "N".
    r.display.pushMouse(tv::evMouseDown, {27, 24}, tv::mbRightButton);  // on "F5 New"
    r.display.pushMouse(tv::evMouseUp, {27, 24}, 0);
    r.settle();
    EXPECT_FALSE(r.onScreen("New Player")) << r.screen();
    // An ordinary click on the same cell does open the dialog, which shows that the position was
    // right and the button made the difference.
    r.display.pushClick({27, 24});
    r.settle();
    EXPECT_TRUE(r.onScreen("New Player")) << r.screen();
}

TEST(RemoteShell, F1OpensHelpOnceAndEscClosesIt) {
    RemoteApp r;
    r.start();
    r.keys({tv::kbF1});
    EXPECT_TRUE(r.onScreen(" The Remote VORN ")) << r.screen();
    // A second F1 opens no second help window, so one Esc leaves none.
    r.keys({tv::kbF1, tv::kbF1, tv::kbEsc});
    EXPECT_FALSE(r.onScreen(" The Remote VORN ")) << r.screen();
    EXPECT_TRUE(r.onScreen("Message Window"));
}

TEST(RemoteShell, AMissingHelpFileIsReportedAndTheProgramGoesOn) {
    RemoteApp r;
    // The scratch directory holds no REMHLP.HLP. It must be set before start(), which hands
    // programDir to the program.
    r.programDir = r.dir.path();
    r.start();
    r.keys({tv::kbF1});
    EXPECT_TRUE(r.onScreen("Could not open help file.")) << r.screen();
    // F1 brings the message up afresh, Enter answers it, and F5 shows that commands still work.
    r.keys({tv::kbF1, tv::kbEnter, tv::kbF5});
    EXPECT_FALSE(r.onScreen("Could not open help file."));
    EXPECT_TRUE(r.onScreen("New Player")) << r.screen();
}

TEST(RemoteHelpSource, HasATopicForEveryHelpContext) {
    // This reads the help text in the source tree, not a compiled help file, so it needs no
    // running program.
    std::ifstream in(std::string(VORN_SOURCE_DIR) + "/remote/help/remhlp.txt", std::ios::binary);
    const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const tv::HelpCompileResult compiled = tv::compileHelpSource(source);
    ASSERT_TRUE(compiled.ok());
    std::set<unsigned> contexts;
    for (const tv::HelpTopic& t : compiled.topics) contexts.insert(t.context);
    // HCLAST itself is included, so a context added at the end needs its topic in remhlp.txt, and
    // a gap in the numbering would fail too. Topics beyond HCLAST are not objected to.
    for (unsigned c = 0; c <= remote::HCLAST; ++c) EXPECT_TRUE(contexts.count(c)) << "no topic for context " << c;
}

// Chat files this run did not create are none of its scratch (the core's tests show the
// ones it did create going).
TEST(RemoteShell, QuitLeavesEveryFileThisRunDidNotCreate) {
    RemoteApp r;
    // The three files must exist before start() to count as not created by this run. Two are chat
    // files, one with its name padded to eight characters and one in lower case.
    r.dir.write("AL      .CHT", {'x'});
    r.dir.write("bob.cht", {'y'});
    r.dir.write("notes.txt", {'z'});
    r.start();
    r.keys({tv::kbAltQ});
    // Shut-down is called by hand while r still owns the scratch directory, so the files can be
    // looked at afterwards.
    r.app->DONE();
    EXPECT_TRUE(std::filesystem::exists(r.dir.file("AL      .CHT")));
    EXPECT_TRUE(std::filesystem::exists(r.dir.file("bob.cht")));
    EXPECT_TRUE(std::filesystem::exists(r.dir.file("notes.txt")));
    // The settings file was created by this run and still stays.
    EXPECT_TRUE(std::filesystem::exists(r.dir.file("RMVORN.CFG")));
}

}  // namespace
