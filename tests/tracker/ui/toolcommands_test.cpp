// The notepad, calculator and change-directory commands of the tracker on the headless
// display, with the help contexts they give F1.
#include "tracker/ui/toolcommands.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/dos/paths.h"
#include "platform/tv/editwindow.h"
#include "platform/tv/helpfile.h"
#include "tests/tracker/ui/tracker_app.h"
#include "tracker/ui/helpcontexts.h"

using tracker_test::TrackerApp;

namespace {

// Runs the test in the scratch directory of its tracker (where "NOTEPAD.TXT" goes) and
// goes back afterwards.
class InScratchDir {
public:
    explicit InScratchDir(const std::string& dir) : before_(dos::currentDirectory()) {
        EXPECT_EQ(::chdir(dir.c_str()), 0);
    }
    ~InScratchDir() { [[maybe_unused]] const int ignored = ::chdir(before_.c_str()); }

private:
    std::string before_;
};

// A help file with topics for the notepad, the calculator, and the change-directory
// entry of the File menu.
void writeHelp(const TrackerApp& t) {
    tv::HelpTopic calc{tracker::HCCALCDIALOG, "Calculator", {"Calculator help."}, {}};
    tv::HelpTopic notepad{tracker::HCNOTEPAD, "Notepad", {"Notepad help."}, {}};
    tv::HelpTopic chdir{tracker::HCCHDIR, "Change Directory", {"Change directory help."}, {}};
    const auto bytes = tv::encodeHelpFile({calc, notepad, chdir});
    t.dir.write("VORN2HLP.HLP", std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

int editWindows(const TrackerApp& t) {
    int n = 0;
    for (const tv::TView* v : t.app->deskTop->subViews()) n += dynamic_cast<const tv::TEditWindow*>(v) != nullptr;
    return n;
}

}  // namespace

// Modal dialogs and menus run only while their input lasts: what a test queues for one
// must be queued before the loop runs.
TEST(TrackerNotepad, OpensOnceWithoutShadowAndSavesWhenClosed) {
    TrackerApp t;
    InScratchDir here(t.dir.path());
    writeHelp(t);
    t.start();
    const std::uint8_t belowBefore = t.display.attr(30, 21);
    t.keys({tv::kbAltN});
    // Desktop columns 20..79 and rows 3..19 are screen rows 4..20.
    EXPECT_EQ(t.row(4)[20], '\xC9') << t.screen();
    EXPECT_EQ(t.row(20)[20], '\xC8') << t.screen();
    EXPECT_EQ(t.row(20)[79], '\xD9') << t.screen();
    EXPECT_NE(t.row(4).find("NOTEPAD.TXT"), std::string::npos) << t.row(4);
    EXPECT_EQ(t.display.attr(30, 21), belowBefore) << "no shadow below";

    t.type("Notes");
    t.keys({tv::kbAltN});
    EXPECT_EQ(editWindows(t), 1);
    EXPECT_EQ(t.row(5).substr(21, 5), "Notes");
    t.keys({tv::kbCtrlF3});
    EXPECT_TRUE(t.onScreen("has been modified. Save?")) << t.screen();
    t.display.pushKey(tv::kbCtrlF3);
    t.type("y");
    EXPECT_EQ(editWindows(t), 0);
    EXPECT_EQ(t.dir.read("NOTEPAD.TXT"), (std::vector<unsigned char>{'N', 'o', 't', 'e', 's'}));

    t.keys({tv::kbAltN, tv::kbF1});
    EXPECT_TRUE(t.onScreen("Notepad help.")) << t.screen();
}

TEST(TrackerCalculator, CtrlCRunsTheCalculatorWithItsHelpContext) {
    TrackerApp t;
    writeHelp(t);
    t.start();
    t.display.pushKey(tv::kbCtrlC);
    t.type("6*7=");
    EXPECT_TRUE(t.onScreen(" Calculator ")) << t.screen();
    EXPECT_TRUE(t.onScreen("42 ")) << t.screen();
    EXPECT_EQ(t.app->STATE.REP, "") << "the digits went to the calculator";

    t.keys({tv::kbCtrlC, tv::kbEsc, tv::kbRight});
    EXPECT_FALSE(t.onScreen(" Calculator ")) << t.screen();
    EXPECT_NE(t.row(2).find("Segment:  1"), std::string::npos) << t.screen();

    t.keys({tv::kbCtrlC, tv::kbF1});
    EXPECT_TRUE(t.onScreen("Calculator help.")) << t.screen();
}

TEST(TrackerChangeDirectory, TheNotepadFollowsTheNewDirectory) {
    TrackerApp t;
    InScratchDir here(t.dir.path());
    std::filesystem::create_directory(t.dir.file("Sub"));
    writeHelp(t);
    t.start();
    // F1 on the menu entry, above the open menu, and in the dialog opens the entry's topic.
    t.keys({tv::kbAltF, tv::kbDown, tv::kbF1});
    EXPECT_TRUE(t.onScreen("Change directory help.")) << t.screen();
    t.display.pushKey(tv::kbAltF);
    t.display.pushText("c");
    t.keys({tv::kbF1});
    EXPECT_TRUE(t.onScreen("Change directory help.")) << t.screen();

    t.display.pushKey(tv::kbAltF);
    t.type("csub\r");
    EXPECT_FALSE(t.onScreen("Directory tree")) << t.screen();
    EXPECT_EQ(dos::currentDirectory(), std::filesystem::canonical(t.dir.file("Sub")).string());
    t.keys({tv::kbAltN});
    EXPECT_NE(t.row(4).find("Sub/NOTEPAD.TXT"), std::string::npos) << t.row(4);
}
