// End to end: the tracker and the remote terminal, each in its own tmux session, joined
// once by a socat pty pair and once by TCP loopback, run one fight together.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "support/free_port.h"
#include "support/scratch_dir.h"
#include "support/screen_reading.h"
#include "support/socat_pty_pair.h"
#include "support/tmux_session.h"
#include "support/tracker_terminal.h"

using namespace std::chrono_literals;
using vorn_test::shownAfter;
using vorn_test::TmuxSession;
using vorn_test::waitForNumberAfter;

namespace {

TmuxSession::Options withLine(TmuxSession::Options options, const std::string& line) {
    options.env.push_back("VORN_COM1=" + line);
    return options;
}

TmuxSession::Options remoteOptions(const std::string& line) {
    TmuxSession::Options options;
    options.env = {"VORN_SOUND=none"};
    return withLine(options, line);
}

struct TwoPrograms {
    TwoPrograms(const std::string& trackerLine, const std::string& remoteLine)
        : tracker({vorn_test::privateTracker(home.path())}, withLine(vorn_test::trackerOptions(), trackerLine)),
          remote({std::string(VORN_BIN_DIR) + "/REMVORN"}, remoteOptions(remoteLine)) {}

    bool start() {
        return vorn_test::passAboutBox(tracker) && remote.waitForText("The Remote VORN Ver 1.0") &&
               (remote.sendKeys({"Enter"}), remote.waitForTextGone("The Remote VORN Ver 1.0"));
    }
    // Link > Connect on both; the outcome boxes answered.
    bool connect() {
        remote.sendKeys({"M-l", "c"});
        tracker.sendKeys({"M-l", "c"});
        if (!tracker.waitForText("Connection Established", 30s) || !remote.waitForText("Connection Established", 30s))
            return false;
        tracker.sendKeys({"Enter"});
        remote.sendKeys({"Enter"});
        return tracker.waitForText("Communications Link: ON") && remote.waitForText("Communcations Link: ON");
    }
    std::string dump() { return tracker.dump() + "\n" + remote.dump(); }

    testing_support::ScratchDir home;
    TmuxSession tracker;
    TmuxSession remote;
};

TEST(TwoPrograms, RunOneFightTogetherOverAPtyPair) {
    testing_support::SocatPtyPair cable;
    TwoPrograms p(cable.first(), cable.second());
    ASSERT_TRUE(p.start()) << p.dump();
    // The tracker takes the dice the remote sends: Options > Preferences, Auto Recv Dice.
    p.tracker.sendKeys({"M-p", "Down", "Space", "Enter"});
    ASSERT_TRUE(p.tracker.waitForTextGone("Set Preferences")) << p.dump();
    ASSERT_TRUE(p.connect()) << p.dump();

    // The remote follows the segments.
    p.tracker.sendKeys({"Right"});
    EXPECT_TRUE(p.remote.waitForText("Segment:  1  Turn:  1")) << p.dump();
    p.tracker.sendKeys({"Left"});
    EXPECT_TRUE(p.remote.waitForText("Segment: 12  Turn:  0")) << p.dump();

    // Dice from the tracker (F2)...
    p.tracker.sendKeys({"Space"});
    ASSERT_TRUE(waitForNumberAfter(p.tracker, "Body = ")) << p.dump();
    const std::string stun = shownAfter(p.tracker, "Stun = "), body = shownAfter(p.tracker, "Body = ");
    p.tracker.sendKeys({"F2"});
    EXPECT_TRUE(p.remote.waitForText("Stun = " + stun + " ")) << p.dump();
    EXPECT_TRUE(p.remote.waitForText("Body = " + body + " ")) << p.dump();
    // ... and from the remote (F3): an explosion shows on both.
    p.remote.sendText("9e");
    ASSERT_TRUE(p.remote.waitForText("<ESC> to Exit")) << p.dump();
    p.remote.sendKeys({"Escape"});
    ASSERT_TRUE(p.remote.waitForTextGone("Input: 9E")) << p.dump();
    const std::string radius = shownAfter(p.remote, "Radius: "), blast = shownAfter(p.remote, "Stun = ");
    p.remote.sendKeys({"F3"});
    EXPECT_TRUE(p.tracker.waitForText("Radius: " + radius)) << p.dump();
    EXPECT_TRUE(p.tracker.waitForText("Stun = " + blast + " ")) << p.dump();
    // With Auto Send Dice a roll on the remote goes out by itself.
    p.remote.sendKeys({"M-p", "Down", "Down", "Space", "Enter"});
    ASSERT_TRUE(p.remote.waitForTextGone("Set Prefs")) << p.dump();
    p.remote.sendText("4n");
    ASSERT_TRUE(waitForNumberAfter(p.remote, "Body = ")) << p.dump();
    EXPECT_TRUE(p.tracker.waitForText("Stun = " + shownAfter(p.remote, "Stun = ") + " ")) << p.dump();

    // Players added on the remote appear at the tracker (Alt+4 shows its Players window);
    // a removal takes one away.
    p.remote.sendKeys({"F5"});
    p.remote.sendText("Al");
    p.remote.sendKeys({"Enter"});
    p.remote.sendText("Bo");
    p.remote.sendKeys({"Enter", "Escape"});
    p.tracker.sendKeys({"M-4"});
    EXPECT_TRUE(p.tracker.waitForText(" Bo ")) << p.dump();
    EXPECT_TRUE(p.tracker.waitForText(" Al ")) << p.dump();
    p.remote.sendKeys({"M-l", "Left", "d"});
    ASSERT_TRUE(p.remote.waitForText("Remove Players")) << p.dump();
    p.remote.sendKeys({"M-r", "Escape"});
    EXPECT_TRUE(p.tracker.waitForTextGone(" Al ")) << p.dump();
    EXPECT_TRUE(p.tracker.waitForText(" Bo ")) << p.dump();

    // A general chat typed on both sides shows the same text in both windows.
    p.tracker.sendKeys({"M-l", "g"});
    ASSERT_TRUE(p.remote.waitForText("Untitled")) << p.dump();
    ASSERT_TRUE(p.tracker.waitForText("Untitled")) << p.dump();
    p.remote.sendText("hi");
    EXPECT_TRUE(p.tracker.waitForText("hi")) << p.dump();
    p.tracker.sendText("yo");
    EXPECT_TRUE(p.remote.waitForText("hiyo")) << p.dump();
    EXPECT_TRUE(p.tracker.waitForText("hiyo")) << p.dump();
    // Closing it at the remote closes it at the tracker too.
    p.remote.sendKeys({"C-F3"});
    ASSERT_TRUE(p.remote.waitForText("Save untitled file?")) << p.dump();
    p.remote.sendKeys({"n"});
    ASSERT_TRUE(p.tracker.waitForText("Save untitled file?")) << p.dump();
    p.tracker.sendKeys({"n"});
    EXPECT_TRUE(p.remote.waitForText("No Message Chat Pending")) << p.dump();
    EXPECT_TRUE(p.tracker.waitForTextGone("Untitled")) << p.dump();

    // A private chat for Bo: the remote asks, then both open the player's file.
    p.tracker.sendKeys({"M-l", "p"});
    ASSERT_TRUE(p.tracker.waitForText("Select Player")) << p.dump();
    p.tracker.sendKeys({"Enter"});
    ASSERT_TRUE(p.remote.waitForText("Chat for Bo")) << p.dump();
    p.remote.sendKeys({"Enter"});
    EXPECT_TRUE(p.remote.waitForText("Bo.CHT")) << p.dump();
    p.remote.sendText("ok");
    EXPECT_TRUE(p.tracker.waitForText("ok")) << p.dump();
    p.tracker.sendKeys({"C-F3"});
    ASSERT_TRUE(p.tracker.waitForText("modified")) << p.dump();
    p.tracker.sendKeys({"n"});
    ASSERT_TRUE(p.remote.waitForText("modified")) << p.dump();
    p.remote.sendKeys({"n"});
    EXPECT_TRUE(p.remote.waitForText("No Message Chat Pending")) << p.dump();

    // Disconnect from the remote, connect again, disconnect from the tracker.
    p.remote.sendKeys({"M-l", "d"});
    ASSERT_TRUE(p.remote.waitForText("Are you sure you want disconnect?")) << p.dump();
    p.remote.sendKeys({"y"});
    EXPECT_TRUE(p.remote.waitForText("Communcations Link: OFF")) << p.dump();
    EXPECT_TRUE(p.tracker.waitForText("Communications Link: OFF")) << p.dump();
    ASSERT_TRUE(p.connect()) << p.dump();
    p.tracker.sendKeys({"M-l", "d"});
    ASSERT_TRUE(p.tracker.waitForText("Are you sure you want disconnect?")) << p.dump();
    p.tracker.sendKeys({"y"});
    EXPECT_TRUE(p.remote.waitForText("Communcations Link: OFF")) << p.dump();
    EXPECT_TRUE(p.tracker.waitForText("Communications Link: OFF")) << p.dump();

    p.remote.sendKeys({"M-q"});
    EXPECT_EQ(p.remote.waitForExit(), 0) << p.dump();
    p.tracker.sendKeys({"M-q"});
    EXPECT_EQ(p.tracker.waitForExit(), 0) << p.dump();
}

TEST(TwoPrograms, RunOverTcpLoopback) {
    const std::string port = std::to_string(testing_support::freeLoopbackPort());
    TwoPrograms p("tcp-listen:127.0.0.1:" + port, "tcp:127.0.0.1:" + port);
    ASSERT_TRUE(p.start()) << p.dump();
    ASSERT_TRUE(p.connect()) << p.dump();
    p.tracker.sendKeys({"Right", "Right"});
    EXPECT_TRUE(p.remote.waitForText("Segment:  2  Turn:  1")) << p.dump();
    p.remote.sendKeys({"F5"});
    p.remote.sendText("Cy");
    p.remote.sendKeys({"Enter", "Escape"});
    p.tracker.sendKeys({"M-4"});
    EXPECT_TRUE(p.tracker.waitForText(" Cy ")) << p.dump();
    p.tracker.sendKeys({"M-l", "g"});
    ASSERT_TRUE(p.remote.waitForText("Untitled")) << p.dump();
    p.tracker.sendText("go");
    EXPECT_TRUE(p.remote.waitForText("go")) << p.dump();
    p.tracker.sendKeys({"C-F3"});
    ASSERT_TRUE(p.tracker.waitForText("Save untitled file?")) << p.dump();
    p.tracker.sendKeys({"n"});
    ASSERT_TRUE(p.remote.waitForText("Save untitled file?")) << p.dump();
    p.remote.sendKeys({"n"});
    p.remote.sendKeys({"M-l", "d"});
    ASSERT_TRUE(p.remote.waitForText("Are you sure you want disconnect?")) << p.dump();
    p.remote.sendKeys({"Escape"});  // Esc counts as going on
    EXPECT_TRUE(p.tracker.waitForText("Communications Link: OFF")) << p.dump();
    EXPECT_TRUE(p.remote.waitForText("Communcations Link: OFF")) << p.dump();
}

// The tracker quits while the link is up: its TCP connection closes, and the remote's
// link window says OFF (it used to say ON for ever).
TEST(TwoPrograms, TheRemoteSaysOffOnceTheTrackerQuits) {
    const std::string port = std::to_string(testing_support::freeLoopbackPort());
    TwoPrograms p("tcp-listen:127.0.0.1:" + port, "tcp:127.0.0.1:" + port);
    ASSERT_TRUE(p.start()) << p.dump();
    ASSERT_TRUE(p.connect()) << p.dump();
    p.tracker.sendKeys({"M-q"});
    EXPECT_EQ(p.tracker.waitForExit(), 0) << p.dump();
    EXPECT_TRUE(p.remote.waitForText("Communcations Link: OFF")) << p.dump();
    p.remote.sendKeys({"M-q"});
    EXPECT_EQ(p.remote.waitForExit(), 0) << p.dump();
}

// In a chat the tracker's Alt+Space is typing, not the remote's system menu: the remote's
// menu stays shut and the letters that follow arrive in its chat window.
TEST(TwoPrograms, TheTrackersAltSpaceDoesNotOpenTheRemotesSystemMenu) {
    testing_support::SocatPtyPair cable;
    TwoPrograms p(cable.first(), cable.second());
    ASSERT_TRUE(p.start()) << p.dump();
    ASSERT_TRUE(p.connect()) << p.dump();
    p.tracker.sendKeys({"M-l", "g"});
    ASSERT_TRUE(p.remote.waitForText("Untitled")) << p.dump();
    ASSERT_TRUE(p.tracker.waitForText("Untitled")) << p.dump();
    p.tracker.sendKeys({"M-Space"});
    ASSERT_TRUE(p.tracker.waitForText("Calculator...")) << p.dump();  // the tracker's own menu
    p.tracker.sendKeys({"Escape"});
    ASSERT_TRUE(p.tracker.waitForTextGone("Calculator...")) << p.dump();
    p.tracker.sendText("ok café");
    ASSERT_TRUE(p.remote.waitForText("ok café")) << p.dump();  // a letter no key types, as its glyph
    EXPECT_FALSE(p.remote.dump().find("Calculator...") != std::string::npos) << p.dump();
    EXPECT_TRUE(p.remote.waitForText("Untitled")) << p.dump();
}

}  // namespace
