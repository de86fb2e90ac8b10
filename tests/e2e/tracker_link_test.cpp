// The tracker in a real terminal on COM1, with the test-side peer playing the remote
// terminal at the other end of a socat pty pair (and once over TCP): connect, steps, dice
// after a roll and after an explosion, players, both chats, both disconnects, a remote
// whose connection closed, and exit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "support/free_port.h"
#include "support/linkpeer.h"
#include "support/screen_reading.h"
#include "support/socat_pty_pair.h"
#include "support/tmux_session.h"
#include "support/tracker_terminal.h"

using namespace std::chrono_literals;
using vorn_test::LinkPeer;
using vorn_test::shownAfter;
using vorn_test::waitForNumberAfter;
using vorn_test::TmuxSession;
namespace wire = vorn_test::wire;

namespace {

TmuxSession startTracker(const std::string& com1) {
    TmuxSession::Options options = vorn_test::trackerOptions();
    options.env.push_back("VORN_COM1=" + com1);
    return TmuxSession({vorn_test::trackerPath()}, options);
}

// Link > Connect while the peer answers as the remote; the outcome box is passed.
bool connect(TmuxSession& t, LinkPeer& peer) {
    std::atomic<bool> remoteUp = false;
    std::thread remote([&] { remoteUp = peer.connectAsRemote(); });
    t.sendKeys({"M-l", "c"});
    const bool established = t.waitForText("Connection Established", 20s);
    remote.join();
    if (!established || !remoteUp) return false;
    t.sendKeys({"Enter"});
    return t.waitForText("Communications Link: ON");
}

// Polls until the first name row of the Players window holds name (or, with gone, no
// longer does); false after 5 s.
bool waitForPlayer(TmuxSession& t, const std::string& name, bool gone = false) {
    constexpr int firstNameRow = 13;
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
        if ((t.row(firstNameRow).find(" " + name + " ") != std::string::npos) != gone) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

std::string received(LinkPeer& peer, std::size_t n) { return wire::show(peer.read(n)); }

}  // namespace

TEST(TrackerLinkEndToEnd, RunsTheLinkAgainstARemoteOverAPty) {
    testing_support::SocatPtyPair cable;
    TmuxSession t = startTracker(cable.first());
    LinkPeer peer(cable.second());
    ASSERT_TRUE(vorn_test::passAboutBox(t)) << t.dump();
    ASSERT_TRUE(connect(t, peer)) << t.dump();

    t.sendKeys({"Right", "Left"});
    EXPECT_EQ(received(peer, 2), wire::show({wire::NEXTSEGMENT, wire::PREVSEGMENT}));

    // F2 after 3N: the STUN and BODY the Dice window shows.
    t.sendKeys({"Space"});
    ASSERT_TRUE(waitForNumberAfter(t, "Body = ")) << t.dump();
    const std::string stun = shownAfter(t, "Stun = "), body = shownAfter(t, "Body = ");
    t.sendKeys({"F2"});
    const wire::Bytes roll = wire::diceN(stun, body);
    EXPECT_EQ(received(peer, roll.size()), wire::show(roll)) << t.dump();

    // F2 after an explosion ended with Esc: the radius and the pass shown.
    t.sendText("2E");
    ASSERT_TRUE(t.waitForText("<ESC> to Exit")) << t.dump();
    t.sendKeys({"Escape"});
    ASSERT_TRUE(t.waitForTextGone("Input: 2E")) << t.dump();
    const wire::Bytes blast =
        wire::diceX(shownAfter(t, "Radius: "), shownAfter(t, "Stun = "), shownAfter(t, "Body = "));
    t.sendKeys({"F2"});
    EXPECT_EQ(received(peer, blast.size()), wire::show(blast)) << t.dump();

    // A player joins and leaves; the Players window is behind Holding until Alt+4.
    t.sendKeys({"M-4"});
    peer.send(wire::playerJoined("Al"));
    EXPECT_TRUE(waitForPlayer(t, "Al")) << t.dump();
    peer.send(wire::playerLeft(0));
    EXPECT_TRUE(waitForPlayer(t, "Al", true)) << t.dump();

    // A general chat typed on both sides, closed by the peer.
    t.sendKeys({"M-l", "g"});
    EXPECT_EQ(received(peer, 1), wire::show({wire::GENERALCHAT}));
    ASSERT_TRUE(t.waitForText("Untitled")) << t.dump();
    t.sendText("hi");
    EXPECT_EQ(received(peer, 4), wire::show({0x23, 'h', 0x17, 'i'}));
    peer.send(wire::key(0x1579));  // "y"
    peer.send(wire::key(0x186F));  // "o"
    EXPECT_TRUE(t.waitForText("hiyo")) << t.dump();
    peer.send(wire::closeChat());
    EXPECT_EQ(received(peer, 2), wire::show(wire::closeChat()));
    ASSERT_TRUE(t.waitForText("Save untitled file?")) << t.dump();
    t.sendKeys({"n"});
    EXPECT_TRUE(t.waitForTextGone("Untitled")) << t.dump();

    // A private chat opens on the player's file; Disconnect from the menu closes it first.
    peer.send(wire::playerJoined("Al"));
    ASSERT_TRUE(waitForPlayer(t, "Al")) << t.dump();
    t.sendKeys({"M-l", "p"});
    ASSERT_TRUE(t.waitForText("Select Player")) << t.dump();
    t.sendKeys({"Enter"});
    EXPECT_EQ(received(peer, 2), wire::show(wire::privateChat(0)));
    EXPECT_TRUE(t.waitForText("Al      .CHT")) << t.dump();
    t.sendKeys({"M-l", "d"});
    ASSERT_TRUE(t.waitForText("Are you sure you want disconnect?")) << t.dump();
    t.sendKeys({"y"});
    // The keys that chose it went out as chat keystrokes; then the chat's close, then 8.
    const std::string tail = wire::show(peer.readUntilQuiet(500ms));
    EXPECT_TRUE(tail.ends_with(wire::show({0x60, 0x00, wire::DISCONNECT}))) << tail;
    EXPECT_TRUE(t.waitForText("Communications Link: OFF")) << t.dump();
    EXPECT_TRUE(t.waitForTextGone("Al      .CHT")) << t.dump();

    // The remote's disconnect is answered without a question.
    ASSERT_TRUE(connect(t, peer)) << t.dump();
    peer.send(wire::DISCONNECT);
    EXPECT_EQ(received(peer, 1), wire::show({wire::DISCONNECT}));
    EXPECT_TRUE(t.waitForText("Communications Link: OFF")) << t.dump();

    // Quitting while linked closes the port without a word to the remote.
    ASSERT_TRUE(connect(t, peer)) << t.dump();
    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
    EXPECT_EQ(wire::show(peer.readUntilQuiet(500ms, 2s)), "");
}

// Over TCP also: the remote's connection closing takes the link down on screen, and the
// line takes the remote's next connection.
TEST(TrackerLinkEndToEnd, ConnectsStepsAndSeesTheRemoteGoOverTcp) {
    const std::string port = std::to_string(testing_support::freeLoopbackPort());
    TmuxSession t = startTracker("tcp-listen:127.0.0.1:" + port);
    LinkPeer peer("tcp:127.0.0.1:" + port);
    ASSERT_TRUE(vorn_test::passAboutBox(t)) << t.dump();
    ASSERT_TRUE(connect(t, peer)) << t.dump();
    t.sendKeys({"Right", "F10"});
    EXPECT_EQ(received(peer, 2), wire::show({wire::NEXTSEGMENT, wire::RESETSEGMENT}));
    peer.send(wire::playerJoined("Bo"));
    t.sendKeys({"M-4"});
    EXPECT_TRUE(waitForPlayer(t, "Bo")) << t.dump();
    peer.hangUp();
    EXPECT_TRUE(t.waitForText("Communications Link: OFF")) << t.dump();
    ASSERT_TRUE(connect(t, peer)) << t.dump();
    t.sendKeys({"F10"});
    EXPECT_EQ(received(peer, 1), wire::show({wire::RESETSEGMENT}));
    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
}
