// The tracker on the link, byte by byte, against the test-side peer at the other end of
// a socat pty pair (the main path also over TCP): connecting and its outcomes, what the
// tracker sends, what it does with what the remote sends, chats, disconnects and exit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "charfiles/settings.h"
#include "platform/uart/machine.h"
#include "support/free_port.h"
#include "support/linkpeer.h"
#include "support/socat_pty_pair.h"
#include "tests/tracker/ui/dice_screen.h"
#include "tracker/commands.h"
#include "common/ui/chatwindow.h"

namespace {

using namespace std::chrono_literals;
using tracker_test::TrackerApp;
using vorn_test::LinkPeer;
namespace wire = vorn_test::wire;

constexpr int plainRow = 2;  // the link status window's text
constexpr int playersTop = 13;  // the Players window's first name row (below its header)

struct Line {
    const char* name;
    bool tcp;
};
void PrintTo(const Line& l, std::ostream* os) { *os << l.name; }

// The tracker with COM1 on one end of the cable and the peer on the other.
class LinkedTracker {
public:
    explicit LinkedTracker(bool tcp = false) {
        std::string trackerLine, peerAddress;
        if (tcp) {
            const std::string port = std::to_string(testing_support::freeLoopbackPort());
            trackerLine = "tcp-listen:127.0.0.1:" + port;
            peerAddress = "tcp:127.0.0.1:" + port;
        } else {
            cable.emplace();
            trackerLine = cable->first();
            peerAddress = cable->second();
        }
        t = std::make_unique<TrackerApp>(uart::describedLine(1, trackerLine));
        peer = std::make_unique<LinkPeer>(peerAddress);
        // Waits sleep a little, so that bytes from the line wake them.
        t->display.setLongestWait(5);
        t->start();
    }

    // Connect from the menu command while the peer plays the remote's half and then at
    // once sends `announced`; the "Connection Established" box is answered. True when
    // both sides made it.
    bool connect(const wire::Bytes& announced = {}) {
        std::atomic<bool> remoteUp = false;
        std::thread remote([&] {
            remoteUp = peer->connectAsRemote();
            if (remoteUp && !announced.empty()) peer->send(announced);
        });
        command(tracker::CMCONNECT);
        t->display.pushKey(tv::kbEnter);
        t->settle();
        remote.join();
        return remoteUp && t->app->STATE.COMMENABLED;
    }

    // General Chat from the menu command; the peer receives its code.
    void openGeneralChat() {
        command(tracker::CMGENCHAT);
        t->settle();
        EXPECT_EQ(wire::show(peer->read(1)), wire::show({wire::GENERALCHAT}));
    }

    void command(tracker::Command c) { t->display.push(tv::TEvent::command(c)); }
    // Runs the loop until done() holds, as bytes from the peer come in; false after 10 s.
    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        for (;;) {
            // An empty event starts the loop with a pass that polls the link; the
            // display counts its timed-out waits only since the last event it gave.
            t->display.push(tv::TEvent{});
            t->settle();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
        }
    }
    bool enabled(tracker::Command c) const { return t->app->commandEnabled(c); }
    void expectLinkDown() const {
        EXPECT_EQ(status(), "Communications Link: OFF");
        EXPECT_TRUE(enabled(tracker::CMCONNECT));
        for (tracker::Command c : tracker::LINKCOMMANDS) EXPECT_FALSE(enabled(c)) << c;
    }
    std::string status() const {
        std::string s = t->row(plainRow).substr(52, 24);
        while (s.ends_with(' ')) s.pop_back();
        return s;
    }
    common::TEDITWINDOW2* chat() const {
        return dynamic_cast<common::TEDITWINDOW2*>(t->app->deskTop->firstThat(
            [](tv::TView* v) { return dynamic_cast<common::TEDITWINDOW2*>(v) != nullptr; }));
    }
    int players() const { return t->app->STATE.PLAYERS.getCount(); }

    std::optional<testing_support::SocatPtyPair> cable;
    std::unique_ptr<TrackerApp> t;
    std::unique_ptr<LinkPeer> peer;
};

// The current directory, where the chat files are, moved to dir while the object lives.
struct InDirectory {
    explicit InDirectory(const std::string& dir) { std::filesystem::current_path(dir); }
    ~InDirectory() { std::filesystem::current_path(before); }
    std::filesystem::path before = std::filesystem::current_path();
};

// Nothing more arrives at the peer.
void expectSilence(LinkPeer& peer) { EXPECT_EQ(wire::show(peer.readUntilQuiet(300ms, 2s)), ""); }

void expectBytes(LinkPeer& peer, const wire::Bytes& bytes) {
    EXPECT_EQ(wire::show(peer.read(bytes.size())), wire::show(bytes));
}

wire::Bytes joined(std::initializer_list<wire::Bytes> parts) {
    wire::Bytes all;
    for (const wire::Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

class TrackerLink : public testing::TestWithParam<Line> {};

TEST_P(TrackerLink, ConnectsSendsStepsAndDiceAndDisconnectsWhenConfirmed) {
    LinkedTracker l(GetParam().tcp);
    EXPECT_EQ(l.status(), "Communications Link: OFF");
    EXPECT_TRUE(l.enabled(tracker::CMCONNECT));
    for (tracker::Command c : tracker::LINKCOMMANDS) EXPECT_FALSE(l.enabled(c)) << c;

    ASSERT_TRUE(l.connect());
    EXPECT_EQ(l.status(), "Communications Link: ON");
    EXPECT_FALSE(l.enabled(tracker::CMCONNECT));
    for (tracker::Command c : {tracker::CMDISCONNECT, tracker::CMSENDDICE, tracker::CMGENCHAT})
        EXPECT_TRUE(l.enabled(c)) << c;
    EXPECT_FALSE(l.enabled(tracker::CMPRIVCHAT));

    // Steps in Characters Acting and the reset.
    l.t->keys({tv::kbRight, tv::kbRight, tv::kbLeft, tv::kbF10});
    expectBytes(*l.peer, {wire::NEXTSEGMENT, wire::NEXTSEGMENT, wire::PREVSEGMENT, wire::RESETSEGMENT});

    // A blank rolls 3N (all threes): STUN 9, BODY 3.
    l.t->type(" ");
    l.t->keys({tv::kbF2});
    expectBytes(*l.peer, wire::diceN("9", "3"));
    // An explosion of 2E (dice 5 and 2) stepped once and ended: radius 1, STUN 2, BODY 1.
    l.t->dice.queued = {5, 2, 4};
    l.t->display.pushText("2E");
    l.t->display.pushKey('+');
    l.t->display.pushKey(tv::kbEsc);
    l.t->keys({tv::kbF2});
    expectBytes(*l.peer, wire::diceX("1", "2", "1"));

    // Any way out of the question but No goes on.
    l.command(tracker::CMDISCONNECT);
    l.t->keys({tv::kbEsc});
    EXPECT_EQ(l.status(), "Communications Link: OFF");
    expectBytes(*l.peer, {wire::DISCONNECT});
    EXPECT_TRUE(l.enabled(tracker::CMCONNECT));
    for (tracker::Command c : tracker::LINKCOMMANDS) EXPECT_FALSE(l.enabled(c)) << c;
}

INSTANTIATE_TEST_SUITE_P(Lines, TrackerLink, testing::Values(Line{"pty", false}, Line{"tcp", true}),
                         [](const testing::TestParamInfo<Line>& test) { return std::string(test.param.name); });

// The Connect box stays up, without buttons, while the program waits, and is on the
// screen before the wait starts; the outcome box then stands at (15,5)-(60,11).
TEST(TrackerLinkConnect, TheBoxIsShownDuringTheWaitAndTheOutcomeAfterIt) {
    LinkedTracker l;
    std::atomic<bool> remoteUp = false;
    std::thread remote([&] { remoteUp = l.peer->connectAsRemote(); });
    l.command(tracker::CMCONNECT);
    l.t->settle();  // ends waiting in the outcome box
    remote.join();
    ASSERT_TRUE(remoteUp);
    ASSERT_TRUE(l.t->firstWaitScreen);
    for (const char* text : {" Connect ", "Attempting to Establish", "A Remote Link", "Please Wait"})
        EXPECT_NE(l.t->firstWaitScreen->find(text), std::string::npos) << text << "\n" << *l.t->firstWaitScreen;
    EXPECT_FALSE(l.t->onScreen("Please Wait"));
    EXPECT_EQ(l.t->row(6)[15], '\xC9') << l.t->screen();  // the box's corner, desktop row 5
    EXPECT_NE(l.t->row(6).find("Information"), std::string::npos);
    EXPECT_TRUE(l.t->onScreen("Connection Established")) << l.t->screen();
}

TEST(TrackerLinkDisconnect, TheQuestionStandsAtItsBoundsAndNoKeepsTheLink) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    // Left unanswered (the run ends waiting in it): a confirmation at (23,6)-(63,15).
    l.command(tracker::CMDISCONNECT);
    l.t->settle();
    EXPECT_EQ(l.t->row(7)[23], '\xC9') << l.t->screen();
    EXPECT_NE(l.t->row(7).find("Confirm"), std::string::npos) << l.t->screen();
    EXPECT_TRUE(l.t->onScreen("Are you sure you want disconnect?")) << l.t->screen();

    l.command(tracker::CMDISCONNECT);
    l.t->display.pushKey(0x316E);  // "n"
    l.t->settle();
    EXPECT_EQ(l.status(), "Communications Link: ON");
    expectSilence(*l.peer);
}

TEST(TrackerLinkConnect, AFailedOpenOrNoAnswerLeavesTheLinkDown) {
    struct Case {
        const char* what;
        std::uint16_t linkPort;
        const char* text;
        int top, left;  // the box's corner on the desktop
        bool connectBoxUnder;
    };
    // The longer text is wrapped in its 40 columns. A port that cannot be opened is told
    // over the Connect box, which goes with the OK; a wait that ends is told after it.
    for (const Case& c : {Case{"COM2 has no line", 1, "Communications Error.", 6, 23, true},
                          Case{"a port past the byte", 0xFFFF, "Communications Error.", 6, 23, true},
                          Case{"nobody answers", 0, "Timeout. No Connection.", 5, 15, false}}) {
        LinkedTracker l;
        l.t->handshakeStep = 1s;
        l.t->app->STATE.LINKPORT = c.linkPort;
        l.command(tracker::CMCONNECT);
        l.t->settle();
        // The Connect box's bottom frame, desktop row 16, shows below the error box.
        EXPECT_EQ(l.t->row(17)[30] != ' ', c.connectBoxUnder) << c.what << "\n" << l.t->screen();
        const std::string screen = l.t->screen();
        EXPECT_NE(screen.find(c.text), std::string::npos) << c.what << "\n" << screen;
        EXPECT_EQ(l.t->row(c.top + 1)[c.left], '\xC9') << c.what << "\n" << screen;
        EXPECT_NE(l.t->row(c.top + 1).find("Error"), std::string::npos) << c.what;
        l.t->keys({tv::kbEnter});
        EXPECT_FALSE(l.t->onScreen("Please Wait")) << c.what;
        EXPECT_EQ(l.status(), "Communications Link: OFF") << c.what;
        EXPECT_TRUE(l.enabled(tracker::CMCONNECT)) << c.what;
    }
}

TEST(TrackerLinkReceive, DiceReplaceTheTrackersOnlyWithAutoRecvAndAreReadToTheirEnd) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    const auto before = tracker_test::diceWindow(*l.t);
    // Off: read and thrown away; the player after it is still read as a player.
    l.peer->send(wire::diceN("12", "4"));
    l.peer->send(wire::playerJoined("Al"));
    ASSERT_TRUE(l.runUntil([&] { return l.players() == 1; }));
    EXPECT_EQ(tracker_test::diceWindow(*l.t), before);

    l.t->app->STATE.PREFFLAGS |= charfiles::PREFAUTORECVDICE;
    l.peer->send(wire::diceX("2", "15", "5"));
    ASSERT_TRUE(l.runUntil([&] { return l.t->app->STATE.DICERESULT.DICETYPE == 'X'; }));
    l.t->settle();
    EXPECT_EQ(tracker_test::diceWindow(*l.t),
              tracker_test::padded({" Radius: 2", "   Stun = 15", "   Body = 5", "", "  <ESC> to Exit"}));
    l.peer->send(wire::diceN("12", "4"));
    ASSERT_TRUE(l.runUntil([&] { return l.t->app->STATE.DICERESULT.DICETYPE == 'N'; }));
    EXPECT_EQ(l.t->app->STATE.DICERESULT.STUNSTR, "12");
    EXPECT_EQ(l.t->app->STATE.DICERESULT.KB1STR, "    ");
}

TEST(TrackerLinkReceive, PlayersAreMirroredAndSwitchPrivateChat) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    for (const char* name : {"Zed", "Al", "Al"}) l.peer->send(wire::playerJoined(name));
    ASSERT_TRUE(l.runUntil([&] { return l.t->app->STATE.PLAYERCOUNT == 3; }));
    EXPECT_EQ(l.players(), 2);
    EXPECT_EQ(l.t->app->STATE.PLAYERS.at(0)->NAME, "Al             ");
    EXPECT_TRUE(l.enabled(tracker::CMPRIVCHAT));
    l.t->keys({tv::kbAlt4});  // Players to the front
    EXPECT_EQ(l.t->row(playersTop).substr(1, 4), " Al ") << l.t->screen();
    EXPECT_EQ(l.t->row(playersTop + 1).substr(1, 5), " Zed ") << l.t->screen();

    // An index of no player is read and ignored; then the first leaves twice.
    for (std::uint8_t index : {5, 0, 0}) l.peer->send(wire::playerLeft(index));
    ASSERT_TRUE(l.runUntil([&] { return l.players() == 0; }));
    EXPECT_EQ(l.t->row(playersTop).substr(1, 5), "     ") << l.t->screen();
    EXPECT_FALSE(l.enabled(tracker::CMPRIVCHAT));

    // The list outlives a disconnect; private chat waits for the next announcement.
    l.peer->send(wire::playerJoined("Bo"));
    ASSERT_TRUE(l.runUntil([&] { return l.players() == 1; }));
    l.peer->send(wire::DISCONNECT);
    ASSERT_TRUE(l.runUntil([&] { return !l.t->app->STATE.COMMENABLED; }));
    expectBytes(*l.peer, {wire::DISCONNECT});
    ASSERT_TRUE(l.connect());
    EXPECT_EQ(l.players(), 1);
    EXPECT_FALSE(l.enabled(tracker::CMPRIVCHAT));
}

// Bytes that are no code of the link run nothing, even where 3500 plus the byte names a
// command of the tracker's ('o' would be Set Preferences); the next message is read.
TEST(TrackerLinkReceive, StrayBytesRunNoCommand) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.peer->send({'o', 'd', 0xFF, 10, 0xAA});
    l.peer->send(wire::playerJoined("Al"));
    bool prefsShown = false;  // each pass ends waiting in a dialog that opened
    ASSERT_TRUE(l.runUntil([&] {
        prefsShown = prefsShown || l.t->onScreen("Set Preferences");
        return l.players() == 1;
    }));
    EXPECT_FALSE(prefsShown);
    EXPECT_TRUE(l.t->app->STATE.COMMENABLED);
}

TEST(TrackerLinkDisconnect, TheLinkConnectsAgainAfterBytesFollowedTheDisconnect) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    // Bytes behind the remote's 8 are still arriving when the port closes; the next
    // Connect's check of the port must not mistake one of them for its own test byte.
    wire::Bytes burst{wire::DISCONNECT};
    burst.resize(201, 13);
    for (int attempt = 0; attempt < 3; ++attempt) {
        l.peer->send(burst);
        ASSERT_TRUE(l.runUntil([&] { return !l.t->app->STATE.COMMENABLED; }));
        l.peer->readUntilQuiet(100ms, 1s);
        ASSERT_TRUE(l.connect()) << "attempt " << attempt << "\n" << l.t->screen();
    }
}

TEST(TrackerLinkReceive, AMessageArrivingDuringADialogWaitsForIt) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    // The About box runs for a second without a key while the player comes in; given to
    // the box, the message's code would be lost and its name read as codes.
    l.t->display.setStarvationLimit(200);
    l.command(tracker::CMABOUT);
    std::thread remote([&] {
        std::this_thread::sleep_for(100ms);
        l.peer->send(wire::playerJoined("Al"));
    });
    l.t->settle();
    remote.join();
    EXPECT_EQ(l.players(), 0);
    EXPECT_TRUE(l.runUntil([&] { return l.players() == 1; }));
}

TEST(TrackerLinkChat, GeneralChatRelaysKeysBothWaysAndClosesWithThePeer) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.openGeneralChat();
    ASSERT_NE(l.chat(), nullptr);
    EXPECT_TRUE(l.t->app->STATE.CHATENABLED);
    EXPECT_EQ(l.chat()->origin.x, 20);
    EXPECT_EQ(l.chat()->origin.y, 3);
    EXPECT_EQ(l.chat()->size.x, 60);
    EXPECT_EQ(l.chat()->number, 0);
    EXPECT_FALSE(l.chat()->state & tv::sfShadow);

    // Typed here: relayed as scan code and character; typed there: shown here.
    l.t->type("hi");
    expectBytes(*l.peer, {0x23, 'h', 0x17, 'i'});
    l.peer->send(wire::key(0x186F));  // "o"
    ASSERT_TRUE(l.runUntil([&] { return l.t->onScreen("hio"); })) << l.t->screen();

    // The peer's close: the status line's Ctrl+F3 closes the chat, which answers in kind
    // and then asks about its text (the test ends in that question).
    l.peer->send(wire::closeChat());
    l.runUntil([&] { return !l.t->app->STATE.CHATENABLED; });
    EXPECT_FALSE(l.t->app->STATE.CHATENABLED);
    expectBytes(*l.peer, wire::closeChat());
    EXPECT_TRUE(l.t->onScreen("Save untitled file?")) << l.t->screen();
}

// The remote's keys are typed into the chat, whichever window is in front: its F10, Right
// and Alt+Q do not reset, step or quit the tracker, and its close still closes the chat.
TEST(TrackerLinkChat, TheRemotesKeysReachOnlyTheChatWindow) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.t->keys({tv::kbRight});
    expectBytes(*l.peer, {wire::NEXTSEGMENT});
    l.openGeneralChat();
    l.t->keys({tv::kbAlt1});  // Characters Acting to the front
    expectBytes(*l.peer, wire::key(tv::kbAlt1));

    const std::uint16_t remoteKeys[] = {tv::kbF10, tv::kbRight, tv::kbAltQ, 0x2D78 /* "x" */};
    for (std::uint16_t k : remoteKeys) l.peer->send(wire::key(k));
    ASSERT_TRUE(l.runUntil([&] { return l.chat()->editor->buffer().text() == "x"; })) << l.t->screen();
    EXPECT_EQ(l.t->app->STATE.SEGMEN, 1);
    EXPECT_FALSE(l.t->onScreen("Communications Link: OFF"));
    expectSilence(*l.peer);

    l.peer->send(wire::closeChat());
    l.runUntil([&] { return !l.t->app->STATE.CHATENABLED; });
    EXPECT_FALSE(l.t->app->STATE.CHATENABLED);
    expectBytes(*l.peer, wire::closeChat());
}

// While a chat is open the line carries keystroke pairs only: a step, a reset, Send Dice
// or a second chat sends no code that would put the pairs out of step.
TEST(TrackerLinkChat, DuringAChatOnlyKeystrokesGoOut) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.openGeneralChat();
    l.t->keys({tv::kbAlt1});  // Characters Acting to the front, where Right steps
    expectBytes(*l.peer, wire::key(tv::kbAlt1));
    // Right is a key of the chat; the status line's F10 and F2 become commands.
    l.t->keys({tv::kbRight});
    EXPECT_EQ(l.t->app->STATE.SEGMEN, 1);
    l.t->keys({tv::kbF10, tv::kbF2});
    EXPECT_EQ(l.t->app->STATE.SEGMEN, 12);
    expectBytes(*l.peer, wire::key(tv::kbRight));
    l.command(tracker::CMGENCHAT);
    l.t->settle();
    expectSilence(*l.peer);
    int chats = 0;
    l.t->app->deskTop->firstThat([&](tv::TView* v) {
        chats += dynamic_cast<common::TEDITWINDOW2*>(v) != nullptr;
        return false;
    });
    EXPECT_EQ(chats, 1);
}

// A chat window whose save question was cancelled stays open after its chat ended; its
// later close leaves the next chat running.
TEST(TrackerLinkChat, ClosingAnEndedChatsWindowLeavesTheOpenChatAlone) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.openGeneralChat();
    tv::TView* ended = l.chat();
    l.peer->send(wire::key(0x186F));  // "o"
    l.peer->send(wire::closeChat());
    ASSERT_TRUE(l.runUntil([&] { return l.t->onScreen("Save untitled file?"); })) << l.t->screen();
    l.t->keys({tv::kbEsc});  // Cancel: the window stays
    expectBytes(*l.peer, wire::closeChat());
    ASSERT_EQ(l.chat(), ended);

    l.openGeneralChat();
    ASSERT_NE(l.chat(), ended);
    ended->select();
    l.t->keys({0x6000, 0x316E});  // Ctrl+F3 closes it; "n": not saved
    EXPECT_TRUE(l.t->app->STATE.CHATENABLED);
    EXPECT_EQ(l.chat(), l.t->app->deskTop->current) << l.t->screen();
    // The answer is a keystroke of the open chat; no close follows it.
    expectBytes(*l.peer, wire::key(0x316E));
    expectSilence(*l.peer);
}

TEST(TrackerLinkChat, AfterTheChatClosesCodesAreCodesAgain) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.openGeneralChat();
    l.peer->send(wire::closeChat());
    ASSERT_TRUE(l.runUntil([&] { return l.chat() == nullptr; }));
    expectBytes(*l.peer, wire::closeChat());
    l.peer->send(wire::playerJoined("Al"));
    EXPECT_TRUE(l.runUntil([&] { return l.players() == 1; }));
}

TEST(TrackerLinkChat, PrivateChatNamesThePlayersFileOrSendsNothingWhenCancelled) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    for (const char* name : {"Zed", "Al"}) l.peer->send(wire::playerJoined(name));
    ASSERT_TRUE(l.runUntil([&] { return l.players() == 2; }));

    l.command(tracker::CMPRIVCHAT);
    l.t->settle();
    EXPECT_TRUE(l.t->onScreen("Select Player")) << l.t->screen();
    l.t->keys({tv::kbEsc});
    EXPECT_EQ(l.chat(), nullptr);
    expectSilence(*l.peer);

    l.command(tracker::CMPRIVCHAT);
    l.t->display.pushKey(tv::kbDown);
    l.t->display.pushKey(tv::kbEnter);
    l.t->settle();
    expectBytes(*l.peer, wire::privateChat(1));
    ASSERT_NE(l.chat(), nullptr);
    const std::string file = l.chat()->editor->fileName();
    EXPECT_TRUE(file.ends_with("/Zed     .CHT")) << file;
}

// A private chat whose file cannot be read (here a directory of that name) opens no
// window; the chat then ends at once, as its close would have ended it.
TEST(TrackerLinkChat, AChatWindowThatCannotOpenEndsTheChat) {
    LinkedTracker l;
    // The chat's file is looked for in the current directory, here the test's own.
    const InDirectory here(l.t->dir.path());
    std::filesystem::create_directory("Al      .CHT");
    ASSERT_TRUE(l.connect());
    l.peer->send(wire::playerJoined("Al"));
    ASSERT_TRUE(l.runUntil([&] { return l.players() == 1; }));
    l.command(tracker::CMPRIVCHAT);
    l.t->display.pushKey(tv::kbEnter);  // Select Player
    l.t->display.pushKey(tv::kbEnter);  // the read error
    l.t->settle();
    expectBytes(*l.peer, {wire::PRIVATECHAT, 0, 0x60, 0x00});
    EXPECT_EQ(l.chat(), nullptr);
    EXPECT_FALSE(l.t->app->STATE.CHATENABLED);
}

TEST(TrackerLinkChat, DisconnectClosesTheChatFirstEvenWhenAnotherWindowIsActive) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.openGeneralChat();
    l.t->keys({tv::kbAlt1});  // Characters Acting to the front; the key is relayed too
    expectBytes(*l.peer, wire::key(tv::kbAlt1));

    l.command(tracker::CMDISCONNECT);
    l.t->display.pushKey(0x1579);  // "y"
    l.t->settle();
    // The answer to the question is a keystroke of the chat, relayed like any other.
    expectBytes(*l.peer, {0x15, 'y', 0x60, 0x00, wire::DISCONNECT});
    EXPECT_EQ(l.chat(), nullptr);
    EXPECT_FALSE(l.t->app->STATE.CHATENABLED);
    EXPECT_EQ(l.status(), "Communications Link: OFF");
}

TEST(TrackerLinkDisconnect, TheRemotesDisconnectIsAnsweredWithoutAsking) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.peer->send(wire::DISCONNECT);
    ASSERT_TRUE(l.runUntil([&] { return !l.t->app->STATE.COMMENABLED; }));
    expectBytes(*l.peer, {wire::DISCONNECT});
    EXPECT_FALSE(l.t->onScreen("Are you sure"));
    EXPECT_EQ(l.status(), "Communications Link: OFF");
}

TEST(TrackerLinkPort, APortChangedWhileConnectedAppliesFromTheNextConnect) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.t->app->STATE.LINKPORT = 1;  // COM2, which has no line here
    l.t->keys({tv::kbRight});
    expectBytes(*l.peer, {wire::NEXTSEGMENT});
    l.peer->send(wire::DISCONNECT);
    ASSERT_TRUE(l.runUntil([&] { return !l.t->app->STATE.COMMENABLED; }));
    l.command(tracker::CMCONNECT);
    l.t->settle();
    EXPECT_TRUE(l.t->onScreen("Communications Error.")) << l.t->screen();
}

// The remote announces every player it holds right after the handshake, also the ones the
// tracker already mirrors from before: each is a join, and a name already listed is not
// listed twice.
TEST(TrackerLinkReceive, PlayersAnnouncedRightAfterTheHandshakeAreJoinedOnce) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect(joined({wire::playerJoined("Al"), wire::playerJoined("Bo")})));
    ASSERT_TRUE(l.runUntil([&] { return l.players() == 2; }));
    EXPECT_TRUE(l.enabled(tracker::CMPRIVCHAT));
    l.peer->send(wire::DISCONNECT);
    ASSERT_TRUE(l.runUntil([&] { return !l.t->app->STATE.COMMENABLED; }));
    expectBytes(*l.peer, {wire::DISCONNECT});
    ASSERT_TRUE(l.connect(joined({wire::playerJoined("Al"), wire::playerJoined("Bo"), wire::playerJoined("Cy")})));
    ASSERT_TRUE(l.runUntil([&] { return l.t->app->STATE.PLAYERCOUNT == 5; }));
    EXPECT_EQ(l.players(), 3);
    EXPECT_EQ(l.t->app->STATE.PLAYERS.at(2)->NAME, "Cy             ");
    EXPECT_TRUE(l.enabled(tracker::CMPRIVCHAT));
}

// "Zoë café ü" (CP437 0x89, 0x82, 0x81): no key types those letters. Typed here, every
// pair goes out with a scan code a receiver cannot take for "no byte"; from the remote
// they arrive with a scan code 0 (a remote that sends them so) or the Space bar's, and
// are read whole. Both chat windows hold the same text.
TEST(TrackerLinkChat, LettersNoKeyTypesArriveAsTheSameTextBothWays) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.openGeneralChat();
    const std::string line = "Zo\x89 caf\x82 \x81";
    l.t->type(line + "\r");
    const wire::Bytes sent = l.peer->read(2 * (line.size() + 1));
    ASSERT_EQ(sent.size(), 2 * (line.size() + 1)) << wire::show(sent);
    std::string atPeer;
    for (std::size_t i = 0; i < sent.size(); i += 2) {
        EXPECT_NE(sent[i], 0) << "pair " << i / 2 << ": " << wire::show(sent);
        atPeer.push_back(static_cast<char>(sent[i + 1]));
    }
    EXPECT_EQ(atPeer, line + "\r");

    for (std::uint8_t letterScan : {0x00, 0x39}) {
        const wire::Bytes letter[] = {{letterScan, 0x89}, {letterScan, 0x82}, {letterScan, 0x81}};
        const auto space = wire::key(0x3920);
        l.peer->send(joined({wire::key(0x2C5A), wire::key(0x186F), letter[0], space, wire::key(0x2E63),
                             wire::key(0x1E61), wire::key(0x2166), letter[1], space, letter[2], wire::key(0x1C0D)}));
    }
    const std::string all = line + "\n" + line + "\n" + line + "\n";
    ASSERT_TRUE(l.runUntil([&] { return l.chat()->editor->buffer().text() == all; }))
        << l.chat()->editor->buffer().text();
    EXPECT_TRUE(l.t->onScreen(line)) << l.t->screen();
}

// A remote whose connection closed (it quit, its machine went away) takes the link down
// as its disconnect would: the chat closes first, then the link window says OFF and
// Connect is enabled again; the line then takes the next connection.
TEST(TrackerLinkDisconnect, ARemoteWhoseConnectionClosedIsDisconnected) {
    LinkedTracker l(true);
    ASSERT_TRUE(l.connect());
    l.openGeneralChat();
    l.peer->hangUp();
    ASSERT_TRUE(l.runUntil([&] { return !l.t->app->STATE.COMMENABLED; })) << l.t->screen();
    EXPECT_EQ(l.chat(), nullptr);
    EXPECT_FALSE(l.t->app->STATE.CHATENABLED);
    l.expectLinkDown();
    ASSERT_TRUE(l.connect());
    l.t->keys({tv::kbRight});
    expectBytes(*l.peer, {wire::NEXTSEGMENT});
}

TEST(TrackerLinkExit, ClosesThePortWithoutTellingTheRemote) {
    LinkedTracker l;
    ASSERT_TRUE(l.connect());
    l.t->app->DONE();
    EXPECT_FALSE(l.t->app->STATE.COMMENABLED);
    expectSilence(*l.peer);
}

// Exit deletes the private chats' files this run created, named by the UTF-8 form of the
// player's name, and no other "*.CHT": not one that was there before, nor one the user
// saved a chat into under a name of their own.
TEST(TrackerLinkExit, DeletesOnlyTheChatFilesTheRunCreated) {
    LinkedTracker l;
    const InDirectory here(l.t->dir.path());
    l.t->dir.write("KEEP.CHT", {'k'});
    ASSERT_TRUE(l.connect(wire::playerJoined("Zo\x89 M\x81ller")));
    ASSERT_TRUE(l.runUntil([&] { return l.players() == 1; }));
    l.command(tracker::CMPRIVCHAT);
    l.t->display.pushKey(tv::kbEnter);  // Select Player
    l.t->settle();
    expectBytes(*l.peer, wire::privateChat(0));
    ASSERT_NE(l.chat(), nullptr);
    const std::string transcript = l.chat()->editor->fileName();
    EXPECT_TRUE(transcript.ends_with("/Zoë Müll.CHT")) << transcript;
    l.t->type("gg");
    l.t->keys({tv::kbCtrlF3, 0x1579});  // close; "y": save
    expectBytes(*l.peer, joined({wire::key(0x2267), wire::key(0x2267), wire::closeChat()}));
    EXPECT_TRUE(std::filesystem::exists(transcript));

    l.openGeneralChat();
    l.t->type("ok");
    // Close; "y": save, under a name of the user's in "Save file as".
    l.t->display.pushKey(tv::kbCtrlF3);
    l.t->display.pushKey(0x1579);
    l.t->type("MINE.CHT\r");
    EXPECT_EQ(l.chat(), nullptr) << l.t->screen();
    EXPECT_TRUE(std::filesystem::exists(l.t->dir.file("MINE.CHT")));

    l.t->app->DONE();
    EXPECT_FALSE(std::filesystem::exists(transcript));
    EXPECT_TRUE(std::filesystem::exists(l.t->dir.file("KEEP.CHT")));
    EXPECT_TRUE(std::filesystem::exists(l.t->dir.file("MINE.CHT")));
}

}  // namespace
