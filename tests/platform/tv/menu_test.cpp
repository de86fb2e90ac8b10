// The menu bar and its boxes: drawing, keys, mouse, disabled items, key codes while
// closed, and the help context of the highlighted item.
#include <gtest/gtest.h>

#include <vector>

#include "platform/tv/menubar.h"
#include "tests/platform/tv/tv_fixture.h"

using namespace tv;

namespace {

constexpr Command cmAbout = 3003, cmOpen = 3001, cmChDir = 3010, cmNew = 200, cmEdit = 203,
                  cmDelete = 205;

std::unique_ptr<TMenuBar> trackerLikeBar(TRect r) {
    r.b.y = r.a.y + 1;
    return std::make_unique<TMenuBar>(
        r, makeMenu({
               subMenu("~\xF0~", 2, {menuItem("~A~bout...", cmAbout, kbNoKey, 3)}),
               subMenu("~F~ile", 8,
                       {menuItem("~O~pen...", cmOpen, kbNoKey, 9), menuLine(),
                        menuItem("~C~hange Directory...", cmChDir, kbNoKey, 10), menuLine(),
                        menuItem("~Q~uit", cmQuit, kbAltQ, 12, "Alt-Q")}),
               subMenu("~C~haracters", 21,
                       {menuItem("~N~ew...", cmNew, kbF5, 22, "F5"),
                        menuItem("~E~dit...", cmEdit, kbF6, 24, "F6"),
                        menuItem("~D~elete...", cmDelete, kbNoKey, 26)}),
           }));
}

struct MenuApp : tvtest::App {
    MenuApp() : App(init()) {}
    static TProgInit init() {
        TProgInit i;
        i.createMenuBar = trackerLikeBar;
        i.createStatusLine = [](TRect) { return nullptr; };
        return i;
    }
    // Runs the queued input and returns the commands that reached the program.
    std::vector<Command> run(const std::vector<KeyCode>& keys) {
        for (KeyCode k : keys) display.pushKey(k);
        runToQuit();
        return program.commands;
    }
    // Runs the queued input and stops while the program waits for more, so the test
    // sees the screen as the user would (a menu still open).
    void runUntilWaiting() {
        display.setStarvationLimit(0);
        EXPECT_THROW(program.execute(), THeadlessStarved);
        display.setStarvationLimit(THeadlessDisplay::defaultStarvationLimit);
    }
    const TPalette pal = TProgram::standardPalette(AppPalette::color);
};

}  // namespace

TEST(MenuBar, DrawsItsTitlesWithHotLettersOnTheTopLine) {
    MenuApp app;
    EXPECT_EQ(app.row(0).substr(0, 24), "  \xF0  File  Characters   ");
    EXPECT_EQ(app.display.attr(2, 0), app.pal[4]);  // the triple bar is its own hot key
    EXPECT_EQ(app.display.attr(5, 0), app.pal[4]);
    EXPECT_EQ(app.display.attr(6, 0), app.pal[2]);
}

TEST(MenuBar, KeysOpenMoveAndPick) {
    struct Case {
        std::vector<KeyCode> keys;
        std::vector<Command> expected;
    };
    const std::vector<Case> cases = {
        {{kbAltF, kbEnter}, {cmOpen}},
        {{kbAltF, kbDown, kbEnter}, {cmChDir}},          // separators are skipped
        {{kbAltF, kbUp, kbUp, kbEnter}, {cmChDir}},      // up wraps round to the last item
        {{kbAltF, kbEnd, kbEnter}, {}},                  // Quit: ends the run, no command left
        {{kbAltF, kbRight, kbEnter}, {cmNew}},           // the next submenu opens at once
        {{kbAltF, kbRight, kbRight, kbEnter}, {cmAbout}},
        {{kbAltF, kbLeft, kbEnter}, {cmAbout}},
        {{kbAltC, 0x2064 /* d */}, {cmDelete}},          // hot letter inside the box
        {{kbAltF, kbAltC, kbEnter}, {cmNew}},            // Alt+letter switches submenu
        {{kbAltF, kbEsc, kbEnter, kbF5}, {cmNew}},       // Esc closes it all
        {{kbF10, kbEnter, kbEnter}, {cmAbout}},          // F10 opens the bar itself
        {{kbF10, kbRight, kbDown, kbEnter}, {cmOpen}},
        {{kbF10, kbEsc, kbF6}, {cmEdit}},
        {{kbF6, kbAltQ}, {cmEdit}},                      // key codes work while closed
        {{kbAltF, kbF5}, {cmNew}},                       // ... and while it is open
    };
    for (const Case& c : cases) {
        MenuApp app;
        EXPECT_EQ(app.run(c.keys), c.expected) << "case with first key " << c.keys[0]
                                               << " and " << c.keys.size() << " keys";
    }
    MenuApp quitting;
    quitting.display.pushKey(kbAltQ);
    quitting.program.execute();  // returns: Alt+Q became cmQuit
    EXPECT_EQ(quitting.display.pending(), 0u);
}

TEST(MenuBar, ABoxShowsItsFrameKeyTextsAndTheHighlightedItem) {
    MenuApp app;
    app.display.pushKey(kbAltF);
    app.display.pushKey(kbDown);
    app.runUntilWaiting();
    // "File" spans columns 4..9; its box starts one column left of that.
    // The box is as wide as its longest entry needs: "Change Directory..." and 6.
    EXPECT_EQ(app.display.row(1).substr(3, 25), " \xDA" + std::string(21, '\xC4') + "\xBF ");
    EXPECT_EQ(app.display.row(2).substr(3, 25), " \xB3 Open...             \xB3 ");
    EXPECT_EQ(app.display.row(3).substr(3, 25), " \xC3" + std::string(21, '\xC4') + "\xB4 ");
    EXPECT_EQ(app.display.row(6).substr(3, 25), " \xB3 Quit          Alt-Q \xB3 ");
    EXPECT_EQ(app.display.attr(5, 4), app.pal[5]);  // highlighted: Change Directory
    EXPECT_EQ(app.display.attr(6, 4), app.pal[7]);  // ... and its hot letter
    EXPECT_EQ(app.display.attr(6, 2), app.pal[4]);
    EXPECT_EQ(app.display.attr(7, 2), app.pal[2]);
    EXPECT_EQ(app.display.attr(5, 0), app.pal[7]);  // the bar shows File selected
    // The box's shadow: columns 28 and 29 beside it, row 8 below it from column 5.
    for (TPoint p : {TPoint{28, 2}, TPoint{29, 7}, TPoint{5, 8}, TPoint{29, 8}})
        EXPECT_EQ(app.display.attr(p.x, p.y), shadowAttr) << p.x << "," << p.y;
    for (TPoint p : {TPoint{28, 1}, TPoint{30, 3}, TPoint{4, 8}, TPoint{5, 9}})
        EXPECT_NE(app.display.attr(p.x, p.y), shadowAttr) << p.x << "," << p.y;
}

TEST(MenuBar, DisabledItemsAreGreyedAndCannotBeChosen) {
    MenuApp app;
    app.program.disableCommands({cmEdit});
    app.display.pushKey(kbAltC);
    app.display.pushKey(kbDown);
    app.runUntilWaiting();
    EXPECT_EQ(app.display.row(3).substr(10, 10), "\xB3 Edit... ");
    EXPECT_EQ(app.display.attr(14, 3), app.pal[6]);  // highlighted and disabled
    EXPECT_EQ(app.display.attr(14, 4), app.pal[2]);  // Delete: enabled, not highlighted

    MenuApp again;
    again.program.disableCommands({cmEdit});
    EXPECT_EQ(again.run({kbAltC, kbDown, kbEnter, 0x1265 /* e */, kbEsc, kbF6, kbF5}),
              std::vector<Command>{cmNew});
}

TEST(MenuBar, AClickOpensASubmenuAndAClickOnAnItemPicksIt) {
    MenuApp app;
    app.display.pushClick({12, 0});  // "Characters"
    app.display.pushClick({14, 3});  // its second item, Edit
    app.runToQuit();
    EXPECT_EQ(app.program.commands, std::vector<Command>{cmEdit});

    MenuApp away;
    away.display.pushClick({5, 0});
    away.display.pushClick({60, 15});  // outside every menu: closes, picks nothing
    away.display.pushClick({14, 3});   // now just the desktop
    away.runToQuit();
    EXPECT_TRUE(away.program.commands.empty());
}

TEST(MenuBar, TheHighlightedItemSetsTheProgramsHelpContext) {
    MenuApp app;
    app.run({kbAltF, kbDown, kbRight, kbEsc});
    const std::vector<std::uint16_t>& h = app.program.helpContexts;
    auto at = [&](std::uint16_t ctx) { return std::find(h.begin(), h.end(), ctx) - h.begin(); };
    ASSERT_LT(at(9), static_cast<long>(h.size()));  // Open
    EXPECT_LT(at(9), at(10));                       // then Change Directory
    EXPECT_LT(at(10), at(22));                      // then New, in the next submenu
    EXPECT_EQ(h.back(), hcNoContext);               // closed again
}
