// The tracker's application object on the headless display: start-up, menus and status
// line, command sets, segment steps, window selection, the input line, help, the mouse
// filter, settings files and shut-down.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <fstream>

#include "charfiles/settings.h"
#include "platform/tv/helpfile.h"
#include "platform/tv/window.h"
#include "tests/tracker/ui/tracker_app.h"
#include "tracker/commands.h"
#include "tracker/ui/helpcontexts.h"

using tracker_test::TrackerApp;

namespace {

// Screen rows (the desktop starts on row 1).
constexpr int plainRow = 2;     // the texts of the input, segment and link windows
// Two windows share this frame row and lie exactly over each other, so the title found here tells
// which of them is in front.
constexpr int upperTitle = 4;   // Dice, Characters Acting / All Characters
constexpr int lowerTitle = 11;  // Holding / Players
constexpr int statusRow = 24;

// Takes the row before the column, the reverse of display.attr(x, y). A column past the end of the
// row makes substr throw.
std::string at(const TrackerApp& t, int y, int x, std::size_t n) { return t.row(y).substr(x, n); }

}  // namespace

// start(false) leaves the About box open for this test to look at and dismiss itself.
TEST(TrackerStart, AboutBoxStandsCentredOverTheDesktop) {
    TrackerApp t;
    t.start(false);
    // 40 by 11, centred on the 80 by 23 desktop: columns 20..59, screen rows 7..17.
    EXPECT_NE(t.row(7).find("About"), std::string::npos) << t.screen();
    // The box begins at column (80 - 40) / 2 = 20, and the 12 characters are centred in its 40
    // columns: 20 + (40 - 12) / 2 = 34.
    EXPECT_EQ(at(t, 8, 34, 12), "VORN Ver 2.0") << t.screen();
    // The button's columns count from the left edge of the box, so its column 15 is screen column
    // 35 and the label falls inside it.
    EXPECT_EQ(at(t, 15, 38, 4), " OK ") << t.screen();  // the button at columns 15..25
    EXPECT_EQ(at(t, plainRow, 22, 21), "Segment: 12  Turn:  0");
    t.keys({tv::kbEnter});
    EXPECT_FALSE(t.onScreen("VORN Ver 2.0")) << t.screen();
}

TEST(TrackerStart, AfterOkTheWindowsMenuBarAndStatusLineShow) {
    TrackerApp t;
    t.start();
    EXPECT_EQ(at(t, plainRow, 2, 7), "Input: ");
    EXPECT_EQ(at(t, plainRow, 22, 21), "Segment: 12  Turn:  0");
    EXPECT_EQ(at(t, plainRow, 52, 24), "Communications Link: OFF");
    EXPECT_NE(t.row(upperTitle).find(" Dice "), std::string::npos);
    EXPECT_NE(t.row(upperTitle).find(" Characters Acting "), std::string::npos);
    // The number stands three columns left of the window's right bound: 80 - 3 = 77 here, and 20 -
    // 3 = 17 for Holding below.
    EXPECT_EQ(t.row(upperTitle)[77], '1');
    EXPECT_EQ(at(t, 5, 21, 56), "Name              DEX  SPD  OCV  DCV  ECV  FLAG STUN END");
    EXPECT_EQ(at(t, 5, 1, 9), "  Stun = ");
    EXPECT_NE(t.row(lowerTitle).find(" Holding "), std::string::npos);
    EXPECT_EQ(t.row(lowerTitle)[17], '3');
    // The mark before File is the single byte \xF0, so 49 bytes are 49 screen columns. The space
    // after it also ends the hex escape, which would otherwise swallow a following hex digit such
    // as F.
    EXPECT_EQ(t.row(0).substr(0, 49), "  \xF0  File  Characters  Group  Link  Options  Help");
    EXPECT_EQ(t.row(statusRow).substr(0, 76),
              " F1 Help  F2 Send  F4 Flag  F5 New  F6 Edit  F7 Remove  F8 Load  F10 Reset  ");
}

TEST(TrackerStart, ClockAndFreeMemoryStandAtTheRightOfTheMenuBar) {
    TrackerApp t;
    t.clock.set({13, 5, 9, 0});
    t.start();
    // The clock has twelve hours and no AM or PM: 13 becomes 1, padded to two columns, and hour 0
    // below becomes 12. The text fills columns 71 to 79.
    EXPECT_EQ(t.row(0).substr(71), " 1:05:09 ");
    t.clock.set({0, 0, 0, 0});
    // The key is here to run the application, which then draws the new time; the segment step it
    // causes does not matter.
    t.keys({tv::kbRight});
    EXPECT_EQ(t.row(0).substr(71), "12:00:00 ");
    // The amount of free memory differs between runs, so only its layout is checked: right-aligned
    // with a digit in column 67, then three blanks before the clock.
    const std::string heap = t.row(0).substr(59, 9);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(heap.back()))) << heap;
    EXPECT_EQ(t.row(0).substr(68, 3), "   ");
}

TEST(TrackerStart, DesktopWindowsHaveTheirBoundsNumbersShadowsAndOrder) {
    TrackerApp t;
    const struct {
        // Left, top, right and bottom in desktop coordinates, the last two just outside the
        // window. The desktop starts on screen row 1, so top 3 is upperTitle (4) and top 10 is
        // lowerTitle (11).
        tv::TRect bounds;
        const char* title;
        int number;
        bool shadow;
    } expected[] = {
        // Front to back: the reverse of the creation order.
        {{20, 3, 80, 23}, "Characters Acting", 1, true},
        {{20, 3, 80, 23}, "All Characters", 2, true},
        {{0, 10, 20, 23}, "Holding", 3, false},
        {{0, 10, 20, 23}, "Players", 4, false},
        {{50, 0, 80, 3}, "", 0, false},
        {{20, 0, 50, 3}, "", 0, false},
        {{0, 0, 20, 3}, "", 0, false},
        {{0, 3, 20, 10}, "Dice", 0, false},
    };
    const auto& views = t.app->deskTop->subViews();
    // An assertion, because the loop below indexes views up to the size of the table and must not
    // run past a shorter list.
    ASSERT_EQ(views.size(), std::size(expected) + 1);  // and the background
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        auto* w = dynamic_cast<tv::TWindow*>(views[i]);
        ASSERT_NE(w, nullptr) << i;
        EXPECT_EQ(w->getBounds(), expected[i].bounds) << expected[i].title;
        EXPECT_EQ(w->title, expected[i].title);
        EXPECT_EQ(w->number, expected[i].number) << expected[i].title;
        EXPECT_EQ(w->getState(tv::sfShadow), expected[i].shadow) << expected[i].title;
        // With no flags set a window cannot be moved, resized, zoomed or closed by the user.
        EXPECT_EQ(w->flags, 0) << expected[i].title;
    }
    // The front window, Characters Acting, also has the focus, which is why the arrow keys step
    // the segment straight after start-up.
    EXPECT_EQ(t.app->deskTop->current, views[0]);
}

TEST(TrackerStart, CommandSetsStartDisabledAndAreGreyedOnTheStatusLine) {
    TrackerApp t;
    t.start();
    for (tracker::Command c : tracker::COMBATCOMMANDS) EXPECT_FALSE(t.app->commandEnabled(c)) << c;
    for (tracker::Command c : tracker::FILECOMMANDS) EXPECT_FALSE(t.app->commandEnabled(c)) << c;
    for (tracker::Command c : tracker::LINKCOMMANDS) EXPECT_FALSE(t.app->commandEnabled(c)) << c;
    const tracker::Command alwaysOn[] = {tracker::CMCONNECT, tracker::CMCLEARALARMS, tracker::CMEDITGROUP,
                                         tracker::CMOPEN};
    for (tracker::Command c : alwaysOn) EXPECT_TRUE(t.app->commandEnabled(c)) << c;

    const std::string status = t.row(statusRow);
    const int f1 = static_cast<int>(status.find("F1"));
    const int f5 = static_cast<int>(status.find("F5"));
    // Three columns after "F1" and "F5" stand the first letters of Help and New, so this compares
    // the colour of an enabled entry with that of a disabled one.
    EXPECT_NE(t.display.attr(f1 + 3, statusRow), t.display.attr(f5 + 3, statusRow));
    // Below the menu bar, whose free-memory figure may move.
    const std::string before = t.screen().substr(81);
    // F5 is disabled, so no dialog may open. The 81 characters left out are the 80 columns of row
    // 0 and its line break.
    t.keys({tv::kbF5});
    EXPECT_EQ(t.screen().substr(81), before);
}

TEST(TrackerSegments, RightAndLeftStepTheSegmentWithASound) {
    TrackerApp t;
    t.start();
    // The sound file already exists after start-up, so a step is heard as growth of the file and
    // not as its creation.
    const auto silence = std::filesystem::file_size(t.dir.file("sound.wav"));
    t.keys({tv::kbRight});
    // Segment 12 of turn 0 is followed by segment 1 of turn 1, and Left undoes both the segment
    // and the turn.
    EXPECT_EQ(at(t, plainRow, 22, 21), "Segment:  1  Turn:  1");
    EXPECT_GT(std::filesystem::file_size(t.dir.file("sound.wav")), silence);
    t.keys({tv::kbLeft});
    EXPECT_EQ(at(t, plainRow, 22, 21), "Segment: 12  Turn:  0");
    t.keys({tv::kbRight, tv::kbRight, tv::kbF10});
    EXPECT_EQ(at(t, plainRow, 22, 21), "Segment: 12  Turn:  0");
}

TEST(TrackerWindows, AltDigitsBringTheListsToTheFront) {
    TrackerApp t;
    t.start();
    const struct {
        tv::KeyCode key;
        int row;
        const char* title;
    } cases[] = {
        {tv::kbAlt2, upperTitle, " All Characters "},
        {tv::kbAlt4, lowerTitle, " Players "},
        {tv::kbAlt3, lowerTitle, " Holding "},
        {tv::kbAlt1, upperTitle, " Characters Acting "},
    };
    // The order matters: windows 1 and 3 are in front at first, so each key has to bring forward a
    // window that is covered at that moment.
    for (const auto& c : cases) {
        t.keys({c.key});
        EXPECT_NE(t.row(c.row).find(c.title), std::string::npos) << c.title << "\n" << t.screen();
        if (c.key == tv::kbAlt4) {
            EXPECT_EQ(at(t, lowerTitle + 1, 1, 7), " Name  ");
        }
    }
}

TEST(TrackerWindows, CloseCommandLeavesDesktopWindowsOpen) {
    TrackerApp t;
    t.start();
    const auto windows = t.app->deskTop->subViews().size();
    // The first close command meets Characters Acting, the second Holding, so a window from each
    // half of the desktop is tried.
    t.keys({tv::kbCtrlF3, tv::kbAlt3, tv::kbCtrlF3});
    EXPECT_EQ(t.app->deskTop->subViews().size(), windows);
    EXPECT_NE(t.row(lowerTitle).find(" Holding "), std::string::npos);
    EXPECT_NE(t.row(upperTitle).find(" Characters Acting "), std::string::npos);
}

TEST(TrackerMouse, OnlyTheLeftButtonClicks) {
    TrackerApp t;
    t.start();
    // Moves off segment 12 first; otherwise a reset by the wrong button would leave the same text
    // and go unnoticed.
    t.keys({tv::kbRight});
    const tv::TPoint reset{static_cast<int>(t.row(statusRow).find("F10")), statusRow};
    for (std::uint8_t button : {tv::mbRightButton, tv::mbMiddleButton}) {
        t.display.pushMouse(tv::evMouseDown, reset, button);
        t.display.pushMouse(tv::evMouseUp, reset, button);
        t.settle();
        EXPECT_EQ(at(t, plainRow, 22, 21), "Segment:  1  Turn:  1") << int(button);
    }
    // The same spot with the left button does reset, which proves that the position was right and
    // the buttons above were really ignored.
    t.display.pushClick(reset);
    t.settle();
    EXPECT_EQ(at(t, plainRow, 22, 21), "Segment: 12  Turn:  0");
}

TEST(TrackerInput, ShowsWhatIsTypedUpToEightCharacters) {
    TrackerApp t;
    t.start();
    // Letters are shown in upper case, so the s comes back as S.
    t.type("+-s12");
    EXPECT_EQ(at(t, plainRow, 2, 16), "Input: +-S12    ");
    // Five characters are already there, so 1, 2 and 3 fill the eight places and the 4 is lost.
    t.type("1234");  // the ninth character is dropped
    EXPECT_EQ(at(t, plainRow, 2, 16), "Input: +-S12123 ");
    // The text cursor stands two columns right of the last character.
    auto* inputWindow = dynamic_cast<tv::TGroup*>(t.app->deskTop->subViews()[6]);
    // Index 6 is the input window in the front-to-back order checked above, {0, 0, 20, 3}. It has
    // no title to find it by.
    ASSERT_NE(inputWindow, nullptr);
    // The view's column 0 is screen column 1. The text starts at screen column 2, so its last
    // character is at 2 + 7 + 8 - 1 = 16 and the cursor at 18, which is 17 in the view.
    EXPECT_EQ(inputWindow->subViews()[0]->cursor, (tv::TPoint{17, 0}));
    // Shown on the screen whenever the input window has the focus: a click gives it that.
    t.display.pushClick({40, 2});  // the segment window
    t.settle();
    // Either a hidden cursor or one standing elsewhere will do while another window has the focus.
    EXPECT_FALSE(t.display.cursorVisible() && t.display.cursor() == (tv::TPoint{18, 2}));
    t.display.pushClick({3, 2});
    t.settle();
    EXPECT_TRUE(t.display.cursorVisible());
    EXPECT_EQ(t.display.cursor(), (tv::TPoint{18, 2}));
    // Enter moves the entry to REPOLD and empties the field, although the eight places were full.
    t.keys({tv::kbEnter});  // a terminator still completes the full entry
    EXPECT_EQ(at(t, plainRow, 2, 16), "Input:          ");
    EXPECT_EQ(t.app->STATE.REPOLD, "+-S12123");
}

TEST(TrackerInput, EntriesRollTheDiceIntoTheDiceWindow) {
    TrackerApp t;
    t.start();
    // The n ends the entry, so no Enter is needed. The test dice give 3 each time: 3 + 3 = 6 STUN,
    // and one BODY for each die.
    t.type("2n");  // two dice of 3: STUN 6, BODY 2
    EXPECT_EQ(at(t, 5, 1, 10), "  Stun = 6");
    EXPECT_EQ(at(t, 6, 1, 10), "  Body = 2");
    t.type(" ");  // a blank rolls 3N
    EXPECT_EQ(at(t, 5, 1, 10), "  Stun = 9");
    t.type("4");
    // The roster is empty, so the 4 is used up without effect, and the Dice window keeps the 9 of
    // the last roll.
    t.keys({tv::kbAltS});  // STUN damage with no character under the cursor: REP emptied
    EXPECT_EQ(t.app->STATE.REP, "");
    EXPECT_EQ(at(t, 5, 1, 10), "  Stun = 9");
}

TEST(TrackerHelp, MissingOrDamagedHelpFileIsReportedAndTheProgramGoesOn) {
    for (bool damaged : {false, true}) {
        TrackerApp t;
        // This file breaks off after six bytes. It must lead to the same message as no file at
        // all.
        if (damaged) t.dir.write("vorn2hlp.hlp", {'V', 'H', 'L', 'P', 1, 0});
        t.start();
        t.keys({tv::kbF1});
        EXPECT_TRUE(t.onScreen("Could not open help file.")) << t.screen();
        // Enter closes the message; the segment step after it shows that the desktop takes keys
        // again.
        t.keys({tv::kbEnter, tv::kbRight});
        EXPECT_FALSE(t.onScreen("Could not open help file."));
        EXPECT_EQ(at(t, plainRow, 22, 21), "Segment:  1  Turn:  1");
    }
}

TEST(TrackerHelp, HelpOpensOnceAndClosesWithEsc) {
    TrackerApp t;
    tv::HelpTopic topic;
    topic.title = "Tracker";
    topic.lines = {"Steps the segments of a turn."};
    const auto bytes = tv::encodeHelpFile({topic});
    t.dir.write("VORN2HLP.HLP", std::vector<unsigned char>(bytes.begin(), bytes.end()));
    t.start();
    t.keys({tv::kbF1});
    EXPECT_TRUE(t.onScreen("Steps the segments of a turn.")) << t.screen();
    // A second request while the window is open is left alone, so one Esc closes help
    // and the next key reaches the desktop again.
    t.keys({tv::kbF1, tv::kbF1, tv::kbEsc, tv::kbRight});
    EXPECT_FALSE(t.onScreen("Steps the segments of a turn.")) << t.screen();
    EXPECT_EQ(at(t, plainRow, 22, 21), "Segment:  1  Turn:  1");
}

// F1 in a command's dialog or message opens the topic of the command's menu entry (or,
// for Check Hit, its own topic); back on the desktop it opens the general topic again.
TEST(TrackerHelp, DialogsOpenTheTopicOfTheirCommand) {
    TrackerApp t;
    // Each topic's only line is its title followed by " help.", so the text on the screen
    // identifies the topic that opened.
    auto topic = [](std::uint16_t context, const std::string& text) {
        return tv::HelpTopic{context, text, {text + " help."}, {}};
    };
    const auto bytes = tv::encodeHelpFile({topic(0, "General"), topic(tracker::HCOPEN, "Open"),
                                           topic(tracker::HCNEWCHAR, "New"), topic(tracker::HCFLAG, "Flag"),
                                           topic(tracker::HCPREFS, "Prefs"), topic(tracker::HCCHECKHIT, "Hit")});
    t.dir.write("VORN2HLP.HLP", std::vector<unsigned char>(bytes.begin(), bytes.end()));
    t.start();
    // The opening keys are only queued; keys then adds F1 and runs them together. The first Esc
    // closes help and the others whatever dialog lay under it, so each call leaves the desktop
    // ready for the next.
    auto helpIn = [&](std::initializer_list<tv::KeyCode> opening, const std::string& text) {
        for (tv::KeyCode k : opening) t.display.pushKey(k);
        t.keys({tv::kbF1});
        EXPECT_TRUE(t.onScreen(text + " help.")) << t.screen();
        t.keys({tv::kbEsc, tv::kbEsc, tv::kbEsc});
    };
    // The file dialog, then the question whether to create the file.
    t.display.pushKey(tv::kbAltF);
    // The o picks Open from the File menu, and the path after it goes into the dialog's field.
    // Nothing runs until helpIn calls keys.
    t.display.pushText("o" + t.dir.file("HELP.CHR"));
    helpIn({tv::kbEnter}, "Open");
    t.display.pushKey(tv::kbAltF);
    t.display.pushText("o" + t.dir.file("HELP.CHR") + "\r");
    helpIn({}, "Open");
    t.display.pushKey(tv::kbAltF);
    // This time the question is answered with y. F5 is disabled at start-up and works only once a
    // file is open, so this has to come before a character can be added.
    t.type("o" + t.dir.file("HELP.CHR") + "\ry");
    t.display.pushKey(tv::kbF5);
    t.type("Ann\t12\t3\r");
    t.keys({tv::kbEsc});
    // Stops the test if the new character did not reach combat, before the steps that follow are
    // tried.
    ASSERT_EQ(t.app->STATE.COMBATROSTER.getCount(), 1) << t.screen();

    helpIn({tv::kbF5}, "New");
    helpIn({tv::kbAltP}, "Prefs");
    helpIn({tv::kbCtrlF}, "Flag");
    // A full stop typed on the desktop opens Check Hit.
    t.display.pushText(".");
    helpIn({}, "Hit");
    helpIn({}, "General");
}

TEST(TrackerSettings, StartCreatesBothFilesAndUsesAStoredPalette) {
    {
        TrackerApp t;
        // Building the application is enough to create the files; start is not called in this
        // test.
        EXPECT_EQ(t.dir.read("VORN.CFG"), (std::vector<unsigned char>{7, 0, 0, 0, 0, 0}));
        const auto colors = t.dir.read("COLORS.CFG");
        ASSERT_EQ(colors.size(), charfiles::COLORRECORDSIZE);
        EXPECT_EQ(colors[0], 71);  // the view layer's 63 entries and the help window's 8
    }
    TrackerApp t;
    auto record = t.dir.read("COLORS.CFG");
    ASSERT_EQ(record[0], 71);
    // The file of a fresh directory; a stored palette replaces the application's.
    t.app.reset();
    // Byte 0 holds the number of entries, so palette entry 1 is record[1]. The file is changed
    // while no application exists, because the palette is taken from it during construction.
    record[1] = 0x4E;
    t.dir.write("COLORS.CFG", record);
    t.app = std::make_unique<tracker::TTESTAPP>(
        t.display, tracker::TTRACKERSERVICES{t.speaker, t.dice, t.clock, t.dir.path(), t.dir.path()});
    EXPECT_EQ(t.app->getPalette()[1], 0x4E);
}

namespace {

// Runs the test body with the current directory moved to dir.
class InDirectory {
public:
    // The old directory is saved before the change. If dir does not exist, current_path throws and
    // the current directory stays as it was.
    explicit InDirectory(const std::string& dir) : saved_(std::filesystem::current_path()) {
        std::filesystem::current_path(dir);
    }
    // Runs on every way out of the scope, a failed assertion included, so later tests start in the
    // usual directory.
    ~InDirectory() { std::filesystem::current_path(saved_); }

private:
    std::filesystem::path saved_;
};

}  // namespace

// Chat files the run did not create stay (the link tests cover the ones it did).
TEST(TrackerShutdown, KeepsChatFilesItDidNotWriteAndDeletesTheNotepadWhenAsked) {
    for (bool clearNotepad : {false, true}) {
        testing_support::ScratchDir work;
        for (const char* name : {"a.cht", "B.CHT", "c.ChT", "keep.txt", "NOTEPAD.TXT", "chat.chtx"})
            work.write(name, {'x'});
        TrackerApp t;
        if (clearNotepad) t.app->STATE.PREFFLAGS |= charfiles::PREFCLEARNOTEPAD;
        InDirectory here(work.path());
        t.app->DONE();
        std::vector<std::string> left;
        for (const auto& e : std::filesystem::directory_iterator(work.path())) left.push_back(e.path().filename());
        std::sort(left.begin(), left.end());
        const std::vector<std::string> expected =
            clearNotepad ? std::vector<std::string>{"B.CHT", "a.cht", "c.ChT", "chat.chtx", "keep.txt"}
                         : std::vector<std::string>{"B.CHT", "NOTEPAD.TXT", "a.cht", "c.ChT", "chat.chtx", "keep.txt"};
        EXPECT_EQ(left, expected) << clearNotepad;
    }
}
