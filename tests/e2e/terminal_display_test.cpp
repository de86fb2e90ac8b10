// The terminal back end in a real terminal (tmux), driven through a small demo program.
#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <ostream>
#include <thread>

#include "support/tmux_session.h"

using vorn_test::TmuxSession;

namespace {

// Each test runs the demo in a tmux session of its own, feeds it keys, raw bytes, resizes or
// signals, and reads the answer off the screen. The demo draws at its own pace, so a send is
// followed by a wait for the text it should cause, usually on row 2. Demo waits for the greeting
// before a test sends input. The last tests end the program and check what it leaves behind.
const std::string kDemo = VORN_TV_DEMO;

TmuxSession::Options withTerm(std::string term) {
    TmuxSession::Options o;
    o.term = std::move(term);
    return o;
}

// ASSERT_ macros return from the function and cannot be used in a constructor, so a missing
// greeting is recorded as a failure and the test carries on.
struct Demo : TmuxSession {
    explicit Demo(const std::string& term = "") : TmuxSession({kDemo}, withTerm(term)) {
        if (!waitForText("Hello from the terminal back end"))
            ADD_FAILURE() << "demo did not draw:\n" << dump();
    }
};

}  // namespace

// Terminals with 16 colours get bright foregrounds as colours 8..15, those with 8 as bold.
struct TermCase {
    const char* term;
    const char* brightWhite;
    const char* yellow;
};

// gtest finds this by argument-dependent lookup and prints the terminal's name instead of the
// struct's bytes.
void PrintTo(const TermCase& c, std::ostream* os) { *os << c.term; }

class TerminalDisplayOn : public testing::TestWithParam<TermCase> {};

TEST_P(TerminalDisplayOn, DrawsGlyphsColoursAndTheLastCell) {
    const TermCase& c = GetParam();
    Demo t(c.term);
    EXPECT_EQ(t.row(0), "╔══ Terminal demo ══╗");
    // size() counts bytes, which equal columns here because the row is plain ASCII; the X in
    // column 79 keeps it at full width.
    EXPECT_EQ(t.row(24).size(), 80u) << t.row(24);
    EXPECT_EQ(t.row(24).back(), 'X');
    // PC colours land on the matching ANSI ones: blue 1 -> 44, red 4 -> 41.
    const std::string title = t.rowWithAttributes(0);
    EXPECT_NE(title.find("[44m"), std::string::npos) << title;
    EXPECT_NE(title.find(c.brightWhite), std::string::npos) << title;
    // The cell's attribute 0x4E is colour 14 on 4: the yellow comes out as 93 with 16 colours,
    // else as bold plus 33.
    const std::string warning = t.rowWithAttributes(5);
    EXPECT_NE(warning.find("[41m"), std::string::npos) << warning;
    EXPECT_NE(warning.find(c.yellow), std::string::npos) << warning;
    t.sendKeys({"F1"});
    EXPECT_TRUE(t.waitForText("Key: 3B00 0000")) << t.row(2);
}

INSTANTIATE_TEST_SUITE_P(Terms, TerminalDisplayOn,
                         testing::Values(TermCase{"tmux-256color", "[97m", "[93m"},
                                         TermCase{"screen", "[1m\x1b[37m", "[1m\x1b[33m"},
                                         TermCase{"xterm", "[1m\x1b[37m", "[1m\x1b[33m"}),
                         [](const auto& param) {
                             // gtest allows only letters, digits and underscores in these names,
                             // so tmux-256color becomes tmux_256color.
                             std::string n = param.param.term;
                             for (char& ch : n)
                                 if (ch == '-') ch = '_';
                             return n;
                         });

TEST(TerminalDisplay, TypedKeysArriveAsPcKeyCodes) {
    Demo t;
    // The first word is scan code and character, the second the modifier state: 1E61 is scan code
    // 1E with 'a' (61). No two expected texts are alike, so the previous key's report cannot
    // satisfy the next wait.
    const struct { std::string key; const char* shown; } cases[] = {
        {"a", "Key: 1E61 0000"},     {"A", "Key: 1E41 0000"},     {"Enter", "Key: 1C0D 0000"},
        {"BSpace", "Key: 0E08 0000"}, {"Tab", "Key: 0F09 0000"},   {"BTab", "Key: 0F00 0000"},
        {"C-c", "Key: 2E03 0004"},   {"F1", "Key: 3B00 0000"},    {"F10", "Key: 4400 0000"},
        {"S-F1", "Key: 5400 0003"},  {"C-F3", "Key: 6000 0004"},  {"C-F5", "Key: 6200 0004"},
        {"M-a", "Key: 1E00 0008"},   {"M-3", "Key: 7A00 0008"},   {"S-Left", "Key: 4B00 0003"},
        {"C-Right", "Key: 7400 0004"}, {"S-DC", "Key: 0700 0003"}, {"C-IC", "Key: 0400 0004"},
        {"S-IC", "Key: 0500 0003"},  {"Home", "Key: 4700 0000"},  {"NPage", "Key: 5100 0000"},
    };
    for (const auto& c : cases) {
        t.sendKeys({c.key});
        EXPECT_TRUE(t.waitForText(c.shown, std::chrono::seconds(2))) << c.key << "\n" << t.row(2);
    }
    // Two UTF-8 bytes must arrive as one key: 82 in code page 437, with no scan code.
    t.sendText("é");
    EXPECT_TRUE(t.waitForText("Key: 0082 0000")) << t.row(2);
}

TEST(TerminalDisplay, MouseReportsArriveWithDoubleClicks) {
    Demo t;
    // SGR mouse reports count cells from 1, so 5;3 is shown as 4,2; M is a press and m a release.
    t.sendBytes("\x1b[<2;5;3M");
    EXPECT_TRUE(t.waitForText("Mouse: down 4,2 b2 f0")) << t.row(2);
    t.sendBytes("\x1b[<2;5;3m");
    EXPECT_TRUE(t.waitForText("Mouse: up 4,2 b2 f0")) << t.row(2);
    // Sent at once, so the two presses are surely within the double-click time.
    t.sendBytes("\x1b[<0;10;7M\x1b[<0;10;7m\x1b[<0;10;7M");
    EXPECT_TRUE(t.waitForText("Mouse: down 9,6 b1 f2")) << t.row(2);
}

TEST(TerminalDisplay, SuspendHandsTheTerminalOverAndResumeRedrawsAll) {
    Demo t;
    t.sendKeys({"s"});
    ASSERT_TRUE(t.waitForText("child ran")) << t.dump();
    // The child sleeps 0.3 s after its echo, which leaves time to see the screen without the
    // demo's text.
    EXPECT_EQ(t.dump().find("Hello"), std::string::npos);
    // The demo puts the greeting into its buffer only once, so its return means that unchanged
    // cells were drawn again too.
    EXPECT_TRUE(t.waitForText("Hello from the terminal back end")) << t.dump();
    EXPECT_TRUE(t.waitForTextGone("child ran")) << t.dump();
    EXPECT_EQ(t.row(0), "╔══ Terminal demo ══╗");
    t.sendKeys({"x"});
    EXPECT_TRUE(t.waitForText("Key: 2D78")) << t.dump();
}

TEST(TerminalDisplay, KeyReadOutsideTheLoopAndWakeUpFromAnotherThread) {
    Demo t;
    t.sendKeys({"r"});
    ASSERT_TRUE(t.waitForText("Reading a key"));
    t.sendKeys({"F5"});
    EXPECT_TRUE(t.waitForText("Read: 3F00")) << t.dump();
    t.sendKeys({"w"});
    EXPECT_TRUE(t.waitForText("Wakeups: 1")) << t.dump();
}

TEST(TerminalDisplay, LayoutStaysTopLeftWhenTheTerminalResizes) {
    Demo t;
    t.resize(100, 30);
    t.sendKeys({"z"});
    ASSERT_TRUE(t.waitForText("Key: 2C7A")) << t.dump();
    EXPECT_EQ(t.row(0), "╔══ Terminal demo ══╗");
    EXPECT_EQ(t.row(24).size(), 80u);
    EXPECT_EQ(t.row(25), "");
    t.resize(60, 20);  // smaller than the layout: cut, never garbled
    t.sendKeys({"y"});
    ASSERT_TRUE(t.waitForText("Key: 1579")) << t.dump();
    EXPECT_EQ(t.row(1), "Hello from the terminal back end");
}

TEST(TerminalDisplay, EscEndsTheProgramAndGivesTheScreenBack) {
    Demo t;
    t.sendKeys({"Escape"});
    EXPECT_EQ(t.waitForExit(), 0);
    EXPECT_EQ(t.dump().find("Hello"), std::string::npos) << t.dump();
}

TEST(TerminalDisplay, FatalSignalGivesTheScreenBackBeforeTheProgramDies) {
    for (int sig : {SIGTERM, SIGSEGV}) {
        Demo t;
        const int pid = t.pid();
        // kill() with pid 0 or a negative pid would signal process groups, for 0 the test's own.
        ASSERT_GT(pid, 0);
        ASSERT_EQ(kill(pid, sig), 0);
        EXPECT_TRUE(t.waitForExit().has_value()) << sig;
        EXPECT_EQ(t.dump().find("Hello"), std::string::npos) << sig << "\n" << t.dump();
    }
}

namespace {

// True once the process has ended (gone, or a zombie waiting for its parent).
bool ended(int pid) {
    // The fields start with pid, name and state. A process that is gone has no such file, so the
    // read fails and counts as ended.
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string pidField, name, state;
    return !(stat >> pidField >> name >> state) || state == "Z";
}

}  // namespace

TEST(TerminalDisplay, ProgramEndsWhenItsTerminalGoesAwayEvenIgnoringHangUp) {
    // An ignored signal stays ignored across exec, and exec keeps the shell's pid, so t.pid() is
    // the demo's.
    TmuxSession t({"/bin/sh", "-c", "trap '' HUP; exec " + kDemo});
    ASSERT_TRUE(t.waitForText("Hello from the terminal back end")) << t.dump();
    const int pid = t.pid();
    ASSERT_GT(pid, 0);
    t.hangUp();
    // The lost terminal reads as end of input, which ends the loop with cmQuit; a loop
    // that kept polling the dead terminal would spin here for ever.
    bool gone = false;
    for (int i = 0; i < 150 && !gone; ++i) {
        gone = ended(pid);
        if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(gone);
    if (!gone) kill(pid, SIGKILL);
}
