#include "platform/tv/textview.h"

#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "tv_fixture.h"

namespace {

using namespace tv;

std::vector<unsigned char> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// A 30 by 8 window (6 text rows of 28 columns) at screen row 1 over a 20-line file.
struct ViewerFixture {
    testing_support::ScratchDir dir;
    tvtest::App app;
    TFileWindow* window = nullptr;

    ViewerFixture() {
        std::string text = "a\tb\r\nsecond\n";
        for (int i = 3; i <= 20; ++i) text += "line " + std::to_string(i) + "\n";
        dir.write("README.TXT", bytesOf(text));
        window = app.program.insertWindow(
            std::make_unique<TFileWindow>(TRect(0, 0, 30, 8), dir.file("readme.txt")));
    }
    void key(KeyCode k) {
        TEvent e = TEvent::key(k);
        app.program.handleEvent(e);
    }
    // Text row y of the viewer.
    std::string shown(int y) { return app.row(2 + y).substr(1, 28); }
    static std::string padded(std::string s) {
        s.resize(28, ' ');
        return s;
    }
};

TEST(TextView, ShowsTheLinesOfAFileFoundIgnoringCase) {
    ViewerFixture f;
    ASSERT_NE(f.window, nullptr);
    EXPECT_NE(f.app.row(1).find("readme.txt"), std::string::npos);
    EXPECT_EQ(f.shown(0), f.padded("a       b"));
    EXPECT_EQ(f.shown(1), f.padded("second"));
    EXPECT_EQ(f.window->viewer->limit, (TPoint{9, 20}));
}

TEST(TextView, KeysScrollThroughTheFile) {
    struct Step {
        KeyCode key;
        const char* top;  // the first row shown afterwards
    };
    // A page of the bar is the text height less one; the end shows the last six lines.
    const std::vector<Step> steps = {
        {kbDown, "second"}, {kbPgDn, "line 7"}, {kbEnd, "line 15"}, {kbDown, "line 15"},
        {kbUp, "line 14"},  {kbHome, "a       b"}, {kbUp, "a       b"},
    };
    ViewerFixture f;
    for (const Step& s : steps) {
        f.key(s.key);
        EXPECT_EQ(f.shown(0), f.padded(s.top)) << std::hex << s.key;
    }
}

TEST(TextView, ClosesOnCmClose) {
    ViewerFixture f;
    TEvent e = TEvent::command(cmClose);
    f.app.program.handleEvent(e);
    EXPECT_EQ(f.app.program.deskTop->indexOf(f.window), -1);
}

TEST(TextView, MissingOrUnreadableFileOpensNoWindow) {
    testing_support::ScratchDir dir;
    tvtest::App app;
    EXPECT_EQ(app.program.insertWindow(std::make_unique<TFileWindow>(TRect(0, 0, 30, 8), dir.file("none.txt"))),
              nullptr);
    EXPECT_EQ(app.program.insertWindow(std::make_unique<TFileWindow>(TRect(0, 0, 30, 8), dir.path())), nullptr);
}

}  // namespace
