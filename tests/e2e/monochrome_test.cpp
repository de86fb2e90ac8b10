// Both programs on a terminal without colours, or with NO_COLOR set: black and white only
// (reverse video and bold), drawn with the black-and-white palette.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "support/tmux_session.h"
#include "support/tracker_terminal.h"

using vorn_test::TmuxSession;

TEST(Monochrome, NoColourOnAColourlessTerminalOrWithNoColorSet) {
    // Foreground or background colours, as tmux reports them (39 and 49 are the defaults).
    const std::regex colour("\x1b\\[([0-9;]*;)?(3[0-8]|4[0-8]|9[0-7]|10[0-7])[;m]");
    const struct {
        const char* program;
        const char* ready;  // on the desktop once the About box is gone
        const char* term;   // empty: the session's colour terminal
        const char* env;
    } cases[] = {
        {"VORN2_0B", "Characters Acting", "", "NO_COLOR=1"},
        {"VORN2_0B", "Characters Acting", "vt100", "NO_COLOR="},
        {"REMVORN", "Players", "", "NO_COLOR=yes"},
    };
    for (const auto& c : cases) {
        TmuxSession::Options options = vorn_test::trackerOptions();
        options.term = c.term;
        options.env.push_back(c.env);
        TmuxSession t({std::string(VORN_BIN_DIR) + "/" + c.program}, options);
        ASSERT_TRUE(t.waitForText("About")) << c.program << '\n' << t.dump();
        t.sendKeys({"Enter"});
        ASSERT_TRUE(t.waitForText(c.ready)) << c.program << '\n' << t.dump();
        std::string shown;
        for (int y = 0; y < 25; ++y) shown += t.rowWithAttributes(y) + "\n";
        EXPECT_FALSE(std::regex_search(shown, colour)) << c.program << ' ' << c.env << '\n' << shown;
        // The menu bar is black on light grey: reverse video.
        EXPECT_NE(t.rowWithAttributes(0).find("\x1b[7m"), std::string::npos) << t.rowWithAttributes(0);
        t.sendKeys({"M-q"});
        EXPECT_EQ(t.waitForExit(), 0) << c.program;
    }
}

TEST(Monochrome, AColourTerminalShowsColours) {
    TmuxSession t({vorn_test::trackerPath()}, vorn_test::trackerOptions());
    ASSERT_TRUE(vorn_test::passAboutBox(t)) << t.dump();
    ASSERT_TRUE(t.waitForText("Characters Acting")) << t.dump();
    // The desktop's windows are blue (44).
    EXPECT_NE(t.rowWithAttributes(5).find("[44m"), std::string::npos) << t.rowWithAttributes(5);
}
