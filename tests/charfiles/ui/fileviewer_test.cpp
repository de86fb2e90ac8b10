// The file viewer window: opened on a chosen file, read-only, closed by cmClose.
#include "charfiles/ui/fileviewer.h"

#include <gtest/gtest.h>

#include "support/roster_harness.h"

namespace {

using namespace tv;
using rostertest::Harness;

TEST(FileViewer, ShowsTheChosenFileUntilClosed) {
    Harness h;
    THistoryLists histories;
    // One line ends in CR LF and the other in LF alone. Both must split the text, and the CR must
    // not be drawn: "first" is followed by a blank. The bytes add up to 5 + 2 + 6 + 1 = 14, the
    // size checked at the end.
    h.dir.write("notes.txt", {'f', 'i', 'r', 's', 't', '\r', '\n', 's', 'e', 'c', 'o', 'n', 'd', '\n'});
    h.display.pushText(h.dir.file("notes.txt"));
    h.display.pushKey(kbEnter);
    ASSERT_TRUE(h.run([&] { charfiles::FILEVIEWER(h.app, histories); }));  // the window is not modal
    // The window is inserted just before run returns, so the screen has to be drawn before its
    // rows are read.
    h.app.flushScreen();
    // The window fills the desktop; its text starts inside the frame.
    EXPECT_EQ(h.row(2).substr(1, 6), "first ");
    EXPECT_EQ(h.row(3).substr(1, 6), "second");
    ASSERT_EQ(h.app.deskTop->subViews().size(), 2u);  // the window before the background

    h.display.pushText("typed");  // read-only: nothing changes
    h.display.push(TEvent::command(cmClose));
    // cmClose closes just the viewer window; app.run goes on until cmQuit.
    h.display.push(TEvent::command(cmQuit));
    h.app.run();
    EXPECT_EQ(h.dir.read("notes.txt").size(), 14u);
    EXPECT_EQ(h.app.deskTop->subViews().size(), 1u);
}

TEST(FileViewer, AFileTooLargeToViewIsSaidSo) {
    Harness h;
    // With 1000 as the third argument, 1000 bytes of nothing but line ends are already refused.
    h.dir.write("LINES.TXT", std::vector<unsigned char>(1000, '\n'));
    EXPECT_FALSE(h.run([&] { charfiles::VIEWFILE(h.app, h.dir.file("LINES.TXT"), 1000); }));
    std::string screen;
    for (int y = 0; y < 25; ++y) screen += h.row(y);
    EXPECT_NE(screen.find("too large to view"), std::string::npos) << screen;
    h.display.pushKey(kbEnter);
    // After the box is closed the caller gets nullptr, and the desktop holds just its background,
    // so callers must check the result before using the window.
    EXPECT_TRUE(h.run([&] { EXPECT_EQ(charfiles::VIEWFILE(h.app, h.dir.file("LINES.TXT"), 1000), nullptr); }));
    EXPECT_EQ(h.app.deskTop->subViews().size(), 1u);
}

TEST(FileViewer, AFileThatCannotBeReadOpensNoWindow) {
    Harness h;
    EXPECT_FALSE(h.run([&] { charfiles::VIEWFILE(h.app, h.dir.file("missing.txt")); }));
    std::string screen;
    for (int y = 0; y < 25; ++y) screen += h.row(y);
    EXPECT_NE(screen.find("Cannot open file"), std::string::npos);
    // The first box was left open for reading the screen; this key closes the one from the second
    // call.
    h.display.pushKey(kbEnter);
    EXPECT_TRUE(h.run([&] { EXPECT_EQ(charfiles::VIEWFILE(h.app, h.dir.file("missing.txt")), nullptr); }));
    EXPECT_EQ(h.app.deskTop->subViews().size(), 1u);
}

}  // namespace
