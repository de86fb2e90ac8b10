/*
 * Opens files from a scratch directory in viewer windows and checks the screen rows, the viewer's
 * limit and its read outcome. The fixture keeps one program with a window over a small file; keys
 * go in through the program and the text is read back from the display. The budget and title tests
 * build their windows directly, with no program.
 */
#include "platform/tv/textview.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/scratch_dir.h"
#include "tv_fixture.h"

namespace {

using namespace tv;

std::vector<unsigned char> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// A 30 by 8 window (6 text rows of 28 columns) at screen row 1 over a 20-line file.
struct ViewerFixture {
    // Declared before app so that the directory outlives the program and the window over its file.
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
    // Widens the expected text to the full 28 columns, so that remains of a longer line drawn
    // there before would fail the comparison.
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

TEST(TextView, LineEndsMakeTheLinesTheyShould) {
    const struct { std::string_view bytes; std::vector<std::string> lines; } cases[] = {
        {"", {}},
        {"\n", {""}},
        {"a\n\n", {"a", ""}},
        {"a\r\nb", {"a", "b"}},
        {"\tx\n", {"        x"}},
    };
    for (const auto& c : cases) {
        testing_support::ScratchDir dir;
        tvtest::App app;
        dir.write("T.TXT", bytesOf(c.bytes));
        auto* w = app.program.insertWindow(std::make_unique<TFileWindow>(TRect(0, 0, 30, 8), dir.file("T.TXT")));
        ASSERT_NE(w, nullptr);
        // The count is checked on its own because the loop below looks just at the rows it expects
        // and would not notice extra lines.
        EXPECT_EQ(w->viewer->limit.y, static_cast<int>(c.lines.size())) << c.bytes;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(app.row(2 + static_cast<int>(i)).substr(1, c.lines[i].size()), c.lines[i]) << c.bytes;
    }
}

TEST(TextView, AFileBeyondTheBudgetIsNotRead) {
    // Empty lines take a byte on disk and a line start each in memory.
    testing_support::ScratchDir dir;
    dir.write("LINES.TXT", std::vector<unsigned char>(1000, '\n'));
    // The 1000 newlines make 1001 line starts, counting the one after the last newline, though the
    // viewer shows 1000 lines. The budget is inclusive: exactly this much is enough, one less is
    // refused.
    const std::size_t needed = TFileViewer::memoryFor(1000, 1001);
    TFileWindow refused(TRect(0, 0, 30, 8), dir.file("LINES.TXT"), wnNoNumber, needed - 1);
    EXPECT_EQ(refused.viewer->outcome(), TFileViewer::ReadOutcome::tooLarge);
    EXPECT_FALSE(refused.viewer->valid(cmValid));
    TFileWindow read(TRect(0, 0, 30, 8), dir.file("LINES.TXT"), wnNoNumber, needed);
    EXPECT_EQ(read.viewer->outcome(), TFileViewer::ReadOutcome::read);
    EXPECT_EQ(read.viewer->limit.y, 1000);
}

TEST(TextView, TheTitleShowsTheNameAsUtf8) {
    const TFileWindow window(TRect(0, 0, 30, 8), "/tmp/H\xC3\x89ROS.TXT");
    EXPECT_EQ(window.getTitle(80), "/tmp/H\x90ROS.TXT");
    // Three dots and the last 8 characters make 11, with the two bytes C3 89 counted as the single
    // character 90.
    EXPECT_EQ(window.getTitle(11), "...\x90ROS.TXT");  // cut by characters, not bytes
}

TEST(TextView, MissingOrUnreadableFileOpensNoWindow) {
    testing_support::ScratchDir dir;
    tvtest::App app;
    EXPECT_EQ(app.program.insertWindow(std::make_unique<TFileWindow>(TRect(0, 0, 30, 8), dir.file("none.txt"))),
              nullptr);
    EXPECT_EQ(app.program.insertWindow(std::make_unique<TFileWindow>(TRect(0, 0, 30, 8), dir.path())), nullptr);
    // Opening a FIFO for reading normally blocks until a writer opens it, and none does here, so a
    // viewer that waited would hang the test.
    ASSERT_EQ(::mkfifo(dir.file("PIPE.TXT").c_str(), 0600), 0);  // refused, not waited on
    EXPECT_EQ(app.program.insertWindow(std::make_unique<TFileWindow>(TRect(0, 0, 30, 8), dir.file("PIPE.TXT"))),
              nullptr);
}

}  // namespace
