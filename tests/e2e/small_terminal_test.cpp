// The tracker on a terminal of 80x24, the default of most terminal emulators: the notice
// says how to get the 25th row, and the quit keys end the program from behind it, also
// from inside a dialog, leaving the settings files as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/tmux_session.h"
#include "support/tracker_terminal.h"

using vorn_test::TmuxSession;

namespace {

std::string bytesOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The tracker from a copy of its program in the session's directory, so the settings
// files it keeps beside the program are this test's own.
TmuxSession startOwnTracker(int height) {
    TmuxSession::Options options = vorn_test::trackerOptions();
    options.height = height;
    return TmuxSession({"/bin/sh", "-c", "cp '" + vorn_test::trackerPath() + "' . && exec ./VORN2_0B"}, options);
}

constexpr const char* notice = "The screen is 80x24; VORN needs 80x25.";

}  // namespace

TEST(SmallTerminal, TheNoticeSaysHowToGetTheRowAndTheQuitKeysEndTheProgram) {
    for (const char* key : {"M-q", "C-c"}) {
        TmuxSession t = startOwnTracker(24);
        ASSERT_TRUE(t.waitForText(notice)) << key << '\n' << t.dump();
        EXPECT_TRUE(t.waitForText("Resize the window, or run `resize -s 25 80`.")) << t.dump();
        const std::string config = bytesOf(t.dir() / "VORN.CFG");
        const std::string colors = bytesOf(t.dir() / "COLORS.CFG");
        ASSERT_FALSE(config.empty());
        ASSERT_FALSE(colors.empty());
        // The About box runs unseen behind the notice; the key ends it and the program.
        t.sendKeys({key});
        EXPECT_EQ(t.waitForExit(), 0) << key << '\n' << t.dump();
        EXPECT_EQ(bytesOf(t.dir() / "VORN.CFG"), config) << key;
        EXPECT_EQ(bytesOf(t.dir() / "COLORS.CFG"), colors) << key;
    }
}

TEST(SmallTerminal, QuitsFromADialogWhenTheTerminalShrinksUnderIt) {
    TmuxSession t = startOwnTracker(25);
    ASSERT_TRUE(vorn_test::passAboutBox(t)) << t.dump();
    t.sendKeys({"M-p"});
    ASSERT_TRUE(t.waitForText("Preferences")) << t.dump();
    t.resize(80, 24);
    ASSERT_TRUE(t.waitForText(notice)) << t.dump();
    t.sendKeys({"C-c"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
}
