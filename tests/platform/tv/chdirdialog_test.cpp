// The change-directory dialog: its tree, moving through it, and changing the process's
// current directory in a directory tree made for the test.
#include "platform/tv/chdirdialog.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>

#include "dialog_harness.h"
#include "platform/dos/paths.h"
#include "platform/tv/historylist.h"
#include "platform/tv/inputline.h"
#include "support/scratch_dir.h"

namespace {

using namespace tv;

TEST(DirTree, AncestorsThenSubdirectoriesIndentedWithLines) {
    struct Case {
        std::string dir;
        std::vector<std::string> subdirs;
        std::vector<TDirEntry> tree;
    };
    const std::vector<Case> cases = {
        {"/", {"bin", "home"}, {{"/", "/"}, {"\xC3\xC4\xC4" "bin", "/bin"}, {"\xC0\xC4\xC4" "home", "/home"}}},
        {"/home/ann", {},
         {{"/", "/"}, {"\xC0\xC4\xC2" "home", "/home"}, {"  \xC0\xC4\xC4" "ann", "/home/ann"}}},
        {"/a/b", {"c"},
         {{"/", "/"}, {"\xC0\xC4\xC2" "a", "/a"}, {"  \xC0\xC4\xC2" "b", "/a/b"},
          {"    \xC0\xC4\xC4" "c", "/a/b/c"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(dirTree(c.dir, c.subdirs), c.tree) << c.dir;
}

// Works in a fresh tree: <scratch>/Alpha/{x,y} and <scratch>/beta, starting in the
// scratch directory, and goes back to the directory the test started in.
struct ChDirHarness {
    ChDirHarness() : before(dos::currentDirectory()) {
        std::filesystem::create_directories(scratch.file("Alpha/x"));
        std::filesystem::create_directories(scratch.file("Alpha/y"));
        std::filesystem::create_directories(scratch.file("beta"));
        root = std::filesystem::canonical(scratch.path()).string();
        EXPECT_EQ(::chdir(root.c_str()), 0);
    }
    ~ChDirHarness() { [[maybe_unused]] const int ignored = ::chdir(before.c_str()); }

    // Runs the dialog on the queued input; it is kept for looking at afterwards.
    Command run() {
        dialog = std::make_unique<TChDirDialog>(101, histories);
        try {
            return app.program.deskTop->execView(*dialog);
        } catch (const THeadlessStarved&) {
            return tvtest::starved;
        }
    }
    std::vector<std::string> treePaths() const {
        std::vector<std::string> paths;
        for (const TDirEntry& e : dialog->dirList->entries()) paths.push_back(e.path);
        return paths;
    }

    testing_support::ScratchDir scratch;
    std::string before;
    std::string root;
    tvtest::App app;
    THistoryLists histories;
    std::unique_ptr<TChDirDialog> dialog;
};

TEST(ChDirDialog, OKChangesToTheTypedDirectoryIgnoringLetterCase) {
    ChDirHarness h;
    h.app.display.pushText("alpha/X");
    h.app.display.pushKey(kbEnter);
    EXPECT_EQ(h.run(), cmOK);
    EXPECT_EQ(dos::currentDirectory(), h.root + "/Alpha/x");
    // The history list keeps what was typed.
    ASSERT_FALSE(h.histories.entries(101).empty());
    EXPECT_EQ(h.histories.entries(101).front(), "alpha/X");
}

TEST(ChDirDialog, TheTreeFollowsChdirAndRevertAndTheLineFollowsTheTree) {
    ChDirHarness h;
    // Tab to the tree: the scratch directory is focused, Alpha is the next entry.
    h.app.display.pushKey(kbTab);
    h.app.display.pushKey(kbDown);
    EXPECT_EQ(h.run(), tvtest::starved);
    EXPECT_EQ(h.dialog->dirInput->data, h.root + "/Alpha");
    const std::vector<std::string> start = h.treePaths();
    EXPECT_EQ(start.back(), h.root + "/beta");
    // The tree's rows start 6 rows into the dialog, below the menu bar's line.
    const int betaRow = 1 + h.dialog->origin.y + 6 + static_cast<int>(start.size()) - 1;
    EXPECT_NE(h.app.display.row(betaRow).find("\xC0\xC4\xC4" "beta"), std::string::npos);

    // Chdir shows Alpha's tree; the process stays where it was until OK.
    h.app.display.pushKey(kbTab);
    h.app.display.pushKey(kbDown);
    h.app.display.pushKey(kbAltC);
    h.app.display.pushKey(kbEsc);
    EXPECT_EQ(h.run(), cmCancel);
    EXPECT_EQ(h.treePaths().back(), h.root + "/Alpha/y");
    EXPECT_EQ(dos::currentDirectory(), h.root);

    // Revert goes back to where the dialog started; OK then stays there.
    h.app.display.pushKey(kbTab);
    h.app.display.pushKey(kbDown);
    h.app.display.pushKey(kbAltC);
    h.app.display.pushKey(kbAltR);
    h.app.display.pushKey(kbEnter);
    EXPECT_EQ(h.run(), cmOK);
    EXPECT_EQ(h.treePaths(), start);
    EXPECT_EQ(dos::currentDirectory(), h.root);
}

TEST(ChDirDialog, AnInvalidDirectoryIsReportedAndTheDialogStaysOpen) {
    ChDirHarness h;
    h.app.display.pushText("nothere");
    h.app.display.pushKey(kbEnter);
    EXPECT_EQ(h.run(), tvtest::starved);
    std::string screen;
    for (int y = 0; y < 25; ++y) screen += h.app.display.row(y);
    EXPECT_NE(screen.find("Invalid directory."), std::string::npos);
    EXPECT_EQ(dos::currentDirectory(), h.root);

    // The box goes with Enter; the dialog is still there for a better name.
    h.app.display.pushText("nothere");
    h.app.display.pushKey(kbEnter);
    h.app.display.pushKey(kbEnter);
    h.app.display.pushKey(kbCtrlY);
    h.app.display.pushText("beta");
    h.app.display.pushKey(kbEnter);
    EXPECT_EQ(h.run(), cmOK);
    EXPECT_EQ(dos::currentDirectory(), h.root + "/beta");
}

}  // namespace
