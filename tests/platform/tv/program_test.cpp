// The program: its event source, status line, window selection, modal runs with data
// records, idle work and the headless back end's guard.
#include <gtest/gtest.h>

#include <vector>

#include "platform/tv/window.h"
#include "tests/platform/tv/tv_fixture.h"

using namespace tv;

namespace {

constexpr Command cmNew = 200, cmEdit = 203, cmSend = 244, cmAlways = 3013;

TProgInit trackerLikeInit() {
    TProgInit init;
    init.createStatusLine = [](TRect r) {
        r.a.y = r.b.y - 1;
        return std::make_unique<TStatusLine>(
            r, std::vector<TStatusDef>{{0, 0xFFFF,
                                        {{"~F1~ Help", kbF1, cmHelp},
                                         {"~F2~ Send", kbF2, cmSend},
                                         {"~F5~ New", kbF5, cmNew},
                                         {"", kbCtrlF3, cmClose},
                                         {"", kbAltS, cmAlways}}}});
    };
    return init;
}

struct ProgramFixture : ::testing::Test {
    ProgramFixture() : app(trackerLikeInit()) {}
    void runQueued() { app.runToQuit(); }
    std::string row(int y) { return app.row(y); }

    tvtest::App app;
    THeadlessDisplay& display = app.display;
    tvtest::TestProgram& program = app.program;
};

}  // namespace

TEST_F(ProgramFixture, StatusKeysBecomeTheirCommandsUnlessDisabled) {
    display.pushKey(kbF5);
    display.pushKey(kbAltS);
    display.pushKey(kbF2);
    runQueued();
    EXPECT_EQ(program.commands, (std::vector<Command>{cmNew, cmAlways, cmSend}));
    EXPECT_EQ(row(24).substr(0, 30), " F1 Help  F2 Send  F5 New     ");

    program.commands.clear();
    program.disableCommands({cmSend, cmNew});
    display.pushKey(kbF5);
    display.pushKey(kbF2);
    display.pushKey(kbAltS);
    display.pushClick({12, 24});  // on "F2 Send"
    display.pushClick({2, 24});   // on "F1 Help"
    runQueued();
    EXPECT_EQ(program.commands, (std::vector<Command>{cmAlways, cmHelp}));
    // Greyed: the disabled entry takes the disabled colour, its hot key too.
    const TPalette app = TProgram::standardPalette(AppPalette::color);
    EXPECT_EQ(display.attr(11, 24), app[3]);  // "F2" of a disabled item
    EXPECT_EQ(display.attr(1, 24), app[4]);   // "F1" hot key of an enabled item
    EXPECT_EQ(display.attr(4, 24), app[2]);   // "Help"
}

TEST_F(ProgramFixture, HiddenBindingsFollowTheCommandSetsOfTheActiveWindow) {
    // cmClose is enabled only while a window with a close box is selected.
    auto* closable = program.insertWindow(std::make_unique<TWindow>(TRect(0, 0, 30, 8), "A", 1));
    auto noFlags = std::make_unique<TWindow>(TRect(30, 0, 60, 8), "B", 2);
    noFlags->flags = 0;
    auto* fixed = program.insertWindow(std::move(noFlags));
    display.pushKey(kbCtrlF3);
    runQueued();
    EXPECT_EQ(program.deskTop->indexOf(fixed), 0);  // still there, no close box
    EXPECT_FALSE(program.commandEnabled(cmClose));
    closable->select();
    EXPECT_TRUE(program.commandEnabled(cmClose));
    display.pushKey(kbCtrlF3);
    runQueued();
    EXPECT_EQ(program.deskTop->indexOf(closable), -1);
    EXPECT_EQ(program.deskTop->current, fixed);
}

TEST_F(ProgramFixture, AltDigitSelectsTheWindowWithThatNumber) {
    auto* one = program.insertWindow(std::make_unique<TWindow>(TRect(0, 0, 40, 10), "One", 1));
    auto* two = program.insertWindow(std::make_unique<TWindow>(TRect(0, 0, 40, 10), "Two", 2));
    EXPECT_EQ(program.deskTop->current, two);
    display.pushKey(kbAlt1);
    runQueued();
    EXPECT_EQ(program.deskTop->current, one);
    EXPECT_EQ(program.deskTop->first(), one);
    EXPECT_TRUE(one->getState(sfActive));
    EXPECT_FALSE(two->getState(sfActive));
    // A number no window has is left alone and reaches the program as a key.
    display.pushKey(kbAlt7);
    runQueued();
    EXPECT_EQ(program.deskTop->current, one);
}

TEST_F(ProgramFixture, PutBackEventsComeFirstAndIdleRunsOnlyWithoutInput) {
    display.pushKey(kbF5);
    program.putEvent(TEvent::command(cmEdit));
    TEvent e;
    program.getEvent(e);
    EXPECT_EQ(e.message.command, cmEdit);
    EXPECT_EQ(display.flushCount(), 0);  // no wait, so no flush yet
    program.getEvent(e);
    EXPECT_EQ(e.what, evCommand);  // the status line made F5 a command
    EXPECT_EQ(e.message.command, cmNew);
    EXPECT_EQ(display.flushCount(), 1);
    EXPECT_EQ(program.idles, 0);
    program.getEvent(e);
    EXPECT_EQ(e.what, evNothing);
    EXPECT_EQ(program.idles, 1);
    const int t = program.nextTimeoutMs();
    EXPECT_GT(t, 0);
    EXPECT_LE(t, 1000);
}

TEST_F(ProgramFixture, ACommandSetChangeIsBroadcastOnceAtTheNextIdlePass) {
    auto* listener =
        program.deskTop->insert(std::make_unique<tvtest::BroadcastListener>(cmCommandSetChanged));
    program.disableCommands({cmNew});
    program.disableCommands({cmNew});  // no change the second time
    program.enableCommands({cmAlways});  // always enabled anyway: no change
    TEvent e;
    program.getEvent(e);
    program.getEvent(e);
    EXPECT_EQ(listener->heard.size(), 1u);
    EXPECT_FALSE(program.commandEnabled(cmNew));
    EXPECT_TRUE(program.commandEnabled(cmAlways));
    program.disableCommands({cmAlways});
    EXPECT_TRUE(program.commandEnabled(cmAlways));  // 256 and above can never be disabled
}

namespace {

// A small dialog: a text field that takes typed letters, a flag that Space toggles,
// Enter ends with cmOK, Esc with cmCancel. It disables cmNew while it runs.
class TextField : public TView {
public:
    explicit TextField(const TRect& r) : TView(r) { options |= ofSelectable; }
    void handleEvent(TEvent& e) override {
        TView::handleEvent(e);
        const char c = static_cast<char>(e.keyDown.charCode());
        if (e.what == evKeyDown && c >= 'A' && c <= 'Z') {
            text += c;
            clearEvent(e);
        }
    }
    std::size_t dataSize() const override { return 1; }
    void getData(TDataRecord& rec, std::size_t& pos) override { writeField(rec, pos, text); }
    void setData(const TDataRecord& rec, std::size_t& pos) override {
        text = readField<std::string>(rec, pos);
    }
    std::string text;
};

class FlagField : public TView {
public:
    explicit FlagField(const TRect& r) : TView(r) { options |= ofSelectable; }
    void handleEvent(TEvent& e) override {
        TView::handleEvent(e);
        if (e.what == evKeyDown && e.keyDown.keyCode == kbSpace) {
            value ^= 1;
            clearEvent(e);
        }
    }
    std::size_t dataSize() const override { return 1; }
    void getData(TDataRecord& rec, std::size_t& pos) override { writeField(rec, pos, value); }
    void setData(const TDataRecord& rec, std::size_t& pos) override {
        value = readField<std::uint16_t>(rec, pos);
    }
    std::uint16_t value = 0;
};

class MiniDialog : public TWindow {
public:
    MiniDialog() : TWindow(TRect(10, 5, 40, 12), "Mini", wnNoNumber) {
        palette = wpGrayWindow;
        flags = wfClose;
        insert(std::make_unique<TextField>(TRect(2, 2, 20, 3)));
        insert(std::make_unique<FlagField>(TRect(2, 3, 20, 4)));
        selectNext(false);
    }
    void handleEvent(TEvent& e) override {
        TWindow::handleEvent(e);
        if (e.what == evKeyDown && (e.keyDown.keyCode == kbEnter || e.keyDown.keyCode == kbEsc)) {
            endModal(e.keyDown.keyCode == kbEnter ? cmOK : cmCancel);
            clearEvent(e);
        } else if (e.what == evCommand && e.message.command == cmCancel) {
            endModal(cmCancel);
            clearEvent(e);
        }
    }
    Command execute() override {
        disableCommand(cmNew);
        return TWindow::execute();
    }
};

}  // namespace

TEST_F(ProgramFixture, ADialogRunsModallyFromItsRecordAndGivesItBack) {
    TDataRecord rec{std::string("AB"), std::uint16_t{0}};
    display.pushText("CD");
    display.pushKey(kbTab);
    display.pushKey(kbSpace);
    display.pushKey(kbF5);  // the status line's command goes to the dialog, which ignores it
    display.pushKey(kbEnter);
    EXPECT_EQ(program.executeDialog(std::make_unique<MiniDialog>(), &rec), cmOK);
    EXPECT_EQ(rec, (TDataRecord{std::string("ABCD"), std::uint16_t{1}}));
    EXPECT_TRUE(program.commands.empty());
    EXPECT_TRUE(program.commandEnabled(cmNew));  // the run's command changes are undone
    EXPECT_EQ(program.deskTop->subViews().size(), 1u);  // only the background is left

    // Cancelled (Esc, or the close command of its frame): the record stays as it was.
    for (KeyCode end : {kbEsc, kbCtrlF3}) {
        display.pushText("XY");
        display.pushKey(end);
        EXPECT_EQ(program.executeDialog(std::make_unique<MiniDialog>(), &rec), cmCancel);
        EXPECT_EQ(rec, (TDataRecord{std::string("ABCD"), std::uint16_t{1}}));
    }

    // A dialog that could not be created is reported and not run.
    EXPECT_EQ(program.executeDialog(nullptr, &rec), cmCancel);
    EXPECT_EQ(program.lowMemoryReports, 1);
}

TEST_F(ProgramFixture, AModalLoopStarvedOfInputFailsInsteadOfHanging) {
    display.setStarvationLimit(5);
    MiniDialog dialog;
    EXPECT_THROW(program.deskTop->execView(dialog), THeadlessStarved);
    // The run was unwound: the dialog is out of the desktop and no longer modal.
    EXPECT_EQ(dialog.owner, nullptr);
    EXPECT_FALSE(dialog.getState(sfModal));
    EXPECT_THROW(display.readKey(), THeadlessStarved);
}

TEST_F(ProgramFixture, SuspendAndResumeHandTheDisplayOverAndRedrawEverything) {
    row(0);
    program.suspend();
    EXPECT_TRUE(display.suspended());
    program.resume();
    EXPECT_FALSE(display.suspended());
    EXPECT_EQ(display.resumeCount(), 1);
    for (int y = 0; y < 25; ++y) EXPECT_TRUE(program.screenBuffer().rowDirty(y));
    EXPECT_EQ(row(12)[5], '\xB0');
}

TEST_F(ProgramFixture, TheScreenPartsFollowTheTerminalsSize) {
    auto* w = program.insertWindow(std::make_unique<TWindow>(TRect(0, 0, 30, 10), "W", 1));
    for (TPoint s : {TPoint{100, 30}, TPoint{12, 3}, TPoint{80, 25}}) {
        display.resize(s.x, s.y);
        TEvent e;
        program.getEvent(e);
        EXPECT_EQ(program.size, s);
        EXPECT_EQ(program.statusLine->getBounds(), TRect(0, s.y - 1, s.x, s.y));
        EXPECT_EQ(program.deskTop->getBounds(), TRect(0, 1, s.x, s.y - 1));
        EXPECT_EQ(display.row(s.y - 1).substr(0, 9), std::string(" F1 Help ").substr(0, std::min(9, s.x)));
    }
    // The window followed by its grow mode and stays the active one.
    EXPECT_EQ(program.deskTop->current, w);
    EXPECT_TRUE(w->getState(sfActive));
}
