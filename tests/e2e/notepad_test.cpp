// The tracker in a real terminal: notes typed into the notepad, the window closed with
// Ctrl+F3, the save question answered, and the notes found in "NOTEPAD.TXT".
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_text.h"
#include "support/tmux_session.h"
#include "support/tracker_terminal.h"

using testing_support::fileText;
using vorn_test::passAboutBox;
using vorn_test::TmuxSession;
using vorn_test::trackerOptions;
using vorn_test::trackerPath;

TEST(NotepadEndToEnd, NotesAreSavedWhenTheWindowClosesAndComeBack) {
    TmuxSession t({trackerPath()}, trackerOptions());
    ASSERT_TRUE(passAboutBox(t)) << t.dump();

    t.sendKeys({"M-n"});
    ASSERT_TRUE(t.waitForText("NOTEPAD.TXT")) << t.dump();
    t.sendText("Hold the bridge");
    t.sendKeys({"Enter"});
    t.sendText("3N for the goon");
    ASSERT_TRUE(t.waitForText("3N for the goon")) << t.dump();
    // Nothing is written before the window closes.
    EXPECT_FALSE(std::filesystem::exists(t.dir() / "NOTEPAD.TXT"));

    t.sendKeys({"C-F3"});
    ASSERT_TRUE(t.waitForText("Save?")) << t.dump();
    t.sendKeys({"y"});
    ASSERT_TRUE(t.waitForTextGone("3N for the goon")) << t.dump();
    EXPECT_EQ(fileText(t.dir() / "NOTEPAD.TXT"), "Hold the bridge\n3N for the goon");

    // The notepad opens on the saved notes again; unchanged, it closes without asking.
    t.sendKeys({"M-n"});
    ASSERT_TRUE(t.waitForText("Hold the bridge")) << t.dump();
    t.sendKeys({"C-F3"});
    ASSERT_TRUE(t.waitForTextGone("Hold the bridge")) << t.dump();

    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
}
