// Window frames: lines, title, number, icons, colours; closing, moving and zooming.
#include <gtest/gtest.h>

#include "platform/tv/window.h"
#include "tests/platform/tv/tv_fixture.h"

using namespace tv;

namespace {

std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// The flags go in before insertWindow, so the first drawing already uses them. The program takes
// ownership of the window, and the raw pointer returned is only for looking at or changing it
// while it stays on the desktop.
TWindow* addWindow(tvtest::App& app, TRect r, std::string title, std::int16_t number,
                   std::uint8_t flags = wfMove | wfGrow | wfClose | wfZoom) {
    auto w = std::make_unique<TWindow>(r, std::move(title), number);
    w->flags = flags;
    return app.program.insertWindow(std::move(w));
}

}  // namespace

TEST(WindowFrame, ActiveWindowHasDoubleLinesIconsCentredTitleAndNumber) {
    tvtest::App app;
    addWindow(app, TRect(0, 0, 30, 5), "Win", 1);
    const std::string top = "\xC9\xCD[\xFE]" + repeat('\xCD', 7) + " Win " + repeat('\xCD', 6) +
                            "1\xCD[\x18]\xCD\xBB";
    EXPECT_EQ(app.row(1).substr(0, 30), top);
    EXPECT_EQ(app.row(2).substr(0, 30), "\xBA" + repeat(' ', 28) + "\xBA");
    // The last two cells are single-line characters although the rest of the frame is double.
    EXPECT_EQ(app.row(5).substr(0, 30), "\xC8" + repeat('\xCD', 27) + "\xC4\xD9");
    const TPalette pal = TProgram::standardPalette(AppPalette::color);
    EXPECT_EQ(app.display.attr(0, 1), pal[9]);   // active frame
    EXPECT_EQ(app.display.attr(3, 1), pal[10]);  // the close icon's mark
    EXPECT_EQ(app.display.attr(13, 1), pal[9]);  // title
}

TEST(WindowFrame, InactiveWindowHasSingleLinesAndNoIconsButKeepsItsNumber) {
    tvtest::App app;
    addWindow(app, TRect(0, 0, 30, 5), "Win", 1);
    // Inserting a second window takes the active state away from the first, which is the one
    // checked below.
    addWindow(app, TRect(40, 0, 70, 5), "Other", 2);
    // The number is still at column 23 (1 + 11 + 5 + 6), the place it has when the icons are
    // drawn.
    const std::string top = "\xDA" + repeat('\xC4', 11) + " Win " + repeat('\xC4', 6) + "1" +
                            repeat('\xC4', 5) + "\xBF";
    EXPECT_EQ(app.row(1).substr(0, 30), top);
    EXPECT_EQ(app.row(5).substr(0, 30), "\xC0" + repeat('\xC4', 28) + "\xD9");
    EXPECT_EQ(app.display.attr(0, 1), TProgram::standardPalette(AppPalette::color)[8]);
}

TEST(WindowFrame, FixedWindowsShowTheWholeTitleAndTheNumberAtTheEdge) {
    tvtest::App app;
    // As the tracker lays its list windows out: no flags, narrow, numbered or not.
    addWindow(app, TRect(0, 0, 20, 13), "Players", 4, 0);
    // With no flags there is no room kept for a zoom icon, so a number sits at column 17 of 20,
    // three from the right. wnNoNumber leaves plain line there.
    addWindow(app, TRect(20, 0, 40, 7), "Dice", wnNoNumber, 0);
    addWindow(app, TRect(40, 0, 60, 3), "", wnNoNumber, 0);
    const std::string row = app.row(1);
    EXPECT_EQ(row.substr(0, 20), "\xDA" + repeat('\xC4', 4) + " Players " + repeat('\xC4', 3) +
                                     "4\xC4\xBF");
    EXPECT_EQ(row.substr(20, 20), "\xDA" + repeat('\xC4', 6) + " Dice " + repeat('\xC4', 6) + "\xBF");
    // This window was inserted last and is therefore active, hence the double lines. An empty
    // title adds no padding spaces, so the line is unbroken.
    EXPECT_EQ(row.substr(40, 20), "\xC9" + repeat('\xCD', 18) + "\xBB");
}

TEST(WindowFrame, GrayAndCyanWindowsTakeTheirOwnPaletteEntries) {
    tvtest::App app;
    auto* w = addWindow(app, TRect(0, 0, 20, 5), "G", 0);
    const TPalette pal = TProgram::standardPalette(AppPalette::color);
    // Each kind owns eight consecutive palette entries, and colours 1 to 8 map onto them in order:
    // for cyan, colour 1 gives entry 16 and colour 8 gives entry 23.
    for (auto [kind, first] : {std::pair{wpBlueWindow, 8}, {wpCyanWindow, 16}, {wpGrayWindow, 24}}) {
        w->palette = kind;
        EXPECT_EQ(w->mapColor(1), pal[first]);
        EXPECT_EQ(w->mapColor(8), pal[first + 7]);
    }
}

TEST(WindowMouse, TheCloseIconClosesAndTheTopLineMovesOnlyWithTheFlags) {
    tvtest::App app;
    auto* movable = addWindow(app, TRect(10, 5, 40, 15), "M", 1);
    // Screen = desktop + one row. Drag the top line from (20,6) to (25,8).
    app.display.pushMouse(evMouseDown, {20, 6});
    // The release point counts as well as the moves: the last move is only at (22,7), yet the
    // window ends up shifted by the full (5,2) between press and release.
    app.display.pushMouse(evMouseMove, {22, 7});
    app.display.pushMouse(evMouseUp, {25, 8});
    app.runToQuit();
    EXPECT_EQ(movable->getBounds(), TRect(15, 7, 45, 17));
    EXPECT_EQ(app.row(8).substr(15, 2), "\xC9\xCD");
    EXPECT_EQ(app.row(6).substr(10, 5), "\xB0\xB0\xB0\xB0\xB0");  // uncovered

    // Without wfMove the next drag, again on the top line but now at screen row 8, must leave the
    // bounds as they are.
    movable->flags = wfClose;
    app.display.pushMouse(evMouseDown, {20, 8});
    app.display.pushMouse(evMouseUp, {30, 12});
    app.runToQuit();
    EXPECT_EQ(movable->getBounds(), TRect(15, 7, 45, 17));

    // Pressing the close icon and releasing elsewhere does nothing; a click closes.
    app.display.pushMouse(evMouseDown, {18, 8});
    // The icon's mark is three columns in from the window's left edge, now 15, so it is at column
    // 18.
    app.display.pushMouse(evMouseUp, {30, 8});
    app.runToQuit();
    ASSERT_EQ(app.program.deskTop->indexOf(movable), 0);
    app.display.pushClick({18, 8});
    app.runToQuit();
    // The window is gone by now, so only the desktop's count is checked and the pointer is not
    // used again. The remaining view is not one this test added.
    EXPECT_EQ(app.program.deskTop->subViews().size(), 1u);
}

TEST(WindowZoom, ZoomFillsTheDesktopAndZoomingAgainRestores) {
    tvtest::App app;
    auto* w = addWindow(app, TRect(10, 5, 40, 15), "Z", 1);
    app.display.push(TEvent::command(cmZoom));
    app.runToQuit();
    EXPECT_EQ(w->getBounds(), TRect(0, 0, 80, 23));
    // The zoom icon shows a different mark while the window is zoomed: \x12 in place of \x18.
    EXPECT_EQ(app.row(1).substr(75, 5), "[\x12]\xCD\xBB");
    app.display.push(TEvent::command(cmZoom));
    app.runToQuit();
    EXPECT_EQ(w->getBounds(), TRect(10, 5, 40, 15));
    // A window without the zoom flag leaves the command disabled while it is active.
    app.program.deskTop->setCurrent(nullptr, SelectMode::normalSelect);
    // The flags change while no window is current, so that select() is a real activation that sees
    // the new value.
    w->flags = wfMove;
    w->select();
    EXPECT_FALSE(app.program.commandEnabled(cmZoom));
    EXPECT_TRUE(app.program.commandEnabled(cmNext));
}
