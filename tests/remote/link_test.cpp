// Every byte the remote terminal sends and receives, against a test-side peer at the
// other end of a socat pty pair. The peer lays its messages out from the wire tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <thread>

#include "remote/commands.h"
#include "remote_app.h"
#include "support/linkpeer.h"
#include "support/socat_pty_pair.h"

namespace {

using vorn_test::LinkPeer;
namespace wire = vorn_test::wire;
using Ms = std::chrono::milliseconds;

// Link > Connect... while the peer answers as the tracker; the "Connection
// Established" box is answered with Enter.
struct LinkedRemote {
    explicit LinkedRemote(std::vector<unsigned char> settings = {0, 0, 0, 0}) {
        r.dir.write("RMVORN.CFG", settings);
        r.start();
        r.waitForLine();
    }
    bool connect() {
        bool answered = false;
        std::thread tracker([&] { answered = peer.answerAsTracker(); });
        r.display.pushKey(tv::kbAltL);
        r.display.pushText("c");
        r.display.pushKey(tv::kbEnter);
        r.settle();
        tracker.join();
        peer.readUntilQuiet(Ms(300));  // the rest of the remote's burst of connect bytes
        return answered && r.link.COMMENABLED;
    }
    // A key typed a little later, from another thread: for a box that opens on a message.
    std::thread keyLater(tv::KeyCode key) {
        r.display.setStarvationLimit(100);
        return std::thread([this, key] {
            std::this_thread::sleep_for(Ms(700));
            r.display.pushKey(key);
        });
    }
    // What the peer receives within a short while.
    wire::Bytes received() { return peer.readUntilQuiet(Ms(300), Ms(5000)); }
    // Bytes from the peer, then the loop until done() holds.
    template <class Done>
    bool deliver(const wire::Bytes& bytes, Done done) {
        peer.send(bytes);
        return r.settleUntil(done);
    }

    testing_support::SocatPtyPair pair;
    remote_test::RemoteApp r{pair.first()};
    LinkPeer peer{pair.second()};
};

// Chat keystrokes, pair after pair.
wire::Bytes pairsOf(std::initializer_list<std::uint16_t> keys) {
    wire::Bytes all;
    for (std::uint16_t k : keys) {
        const wire::Bytes pair = wire::key(k);
        all.insert(all.end(), pair.begin(), pair.end());
    }
    return all;
}

std::string diceRow(const remote_test::RemoteApp& r, int n) { return r.row(5 + n).substr(1, 18); }

TEST(RemoteLink, ConnectBringsTheLinkUpAndSwitchesTheCommands) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect()) << l.r.screen();
    EXPECT_EQ(l.r.row(22).substr(20, 24), "\xB3 Communcations Link: ON");
    EXPECT_FALSE(l.r.enabled(remote::CMCONNECT));
    EXPECT_TRUE(l.r.enabled(remote::CMDISCONNECT));
    EXPECT_TRUE(l.r.enabled(remote::CMSENDDICE));
}

// "Connection Established" shows while the link window still says OFF: it turns ON once
// the box is answered (above).
TEST(RemoteLink, TheLinkWindowSaysOffWhileConnectionEstablishedShows) {
    LinkedRemote l;
    std::thread tracker([&] { l.peer.answerAsTracker(); });
    l.r.display.pushKey(tv::kbAltL);
    l.r.display.pushText("c");
    l.r.settle();
    tracker.join();
    ASSERT_TRUE(l.r.onScreen("Connection Established")) << l.r.screen();
    EXPECT_EQ(l.r.row(22).substr(20, 25), "\xB3 Communcations Link: OFF") << l.r.screen();
}

TEST(RemoteLink, FollowsTheTrackersSegmentStepsAndIgnoresOtherBytes) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    const auto& s = l.r.app->STATE;
    ASSERT_TRUE(l.deliver({wire::NEXTSEGMENT}, [&] { return s.SEGMEN == 1; }));
    EXPECT_EQ(s.TURN, 1);
    EXPECT_NE(l.r.row(2).find("Segment:  1  Turn:  1"), std::string::npos) << l.r.screen();
    // 0, 9 and 200 are no codes; 7 has no action; the steps around them still act.
    for (std::uint8_t b : {0, 9, 200, 7}) {
        const auto before = s.SEGMEN;
        EXPECT_TRUE(l.deliver({b, wire::NEXTSEGMENT}, [&] { return s.SEGMEN == before + 1; })) << int(b);
    }
    const auto before = s.SEGMEN;
    ASSERT_TRUE(l.deliver({0, 9, 200, 7, wire::NEXTSEGMENT, wire::NEXTSEGMENT, wire::PREVSEGMENT},
                          [&] { return s.SEGMEN == before + 1; }));
    ASSERT_TRUE(l.deliver({wire::RESETSEGMENT}, [&] { return s.SEGMEN == 12 && s.TURN == 0; }));
}

TEST(RemoteLink, ACodeThatArrivesWhileHelpIsOpenActsOnceHelpCloses) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    l.r.display.setStarvationLimit(100);
    // The help window's own loop runs meanwhile.
    std::thread peer([&] {
        std::this_thread::sleep_for(Ms(300));
        l.peer.send({wire::NEXTSEGMENT});
        std::this_thread::sleep_for(Ms(500));
        l.r.display.pushKey(tv::kbEsc);
    });
    l.r.keys({tv::kbF1});
    peer.join();
    EXPECT_TRUE(l.r.settleUntil([&] { return l.r.app->STATE.SEGMEN == 1; })) << l.r.screen();
}

TEST(RemoteLink, StepsSoundOnlyWithSoundsSet) {
    for (const bool soundsOn : {false, true}) {
        LinkedRemote l({static_cast<unsigned char>(soundsOn ? 1 : 0), 0, 0, 0});
        ASSERT_TRUE(l.connect());
        const auto before = std::filesystem::file_size(l.r.dir.file("sound.wav"));
        ASSERT_TRUE(l.deliver({wire::PREVSEGMENT}, [&] { return l.r.app->STATE.SEGMEN == 11; }));
        EXPECT_EQ(std::filesystem::file_size(l.r.dir.file("sound.wav")) > before, soundsOn);
    }
}

TEST(RemoteLink, APortChosenWhileConnectedWaitsForTheNextConnect) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    // Com2 chosen and saved; the open link stays on COM1, where the disconnect goes out.
    l.r.keys({tv::kbAltP, tv::kbTab, tv::kbDown, tv::kbEnter});
    EXPECT_EQ(l.r.app->STATE.SYSFLAGS.CPORT, 1);
    l.r.display.pushKey(tv::kbAltL);
    l.r.display.pushText("dy");
    l.r.settle();
    EXPECT_EQ(l.received(), wire::Bytes{wire::DISCONNECT});
    EXPECT_FALSE(l.r.link.COMMENABLED);
    // The next Connect opens COM2, which has no line here.
    l.r.display.pushKey(tv::kbAltL);
    l.r.display.pushText("c");
    l.r.settle();
    EXPECT_TRUE(l.r.onScreen("Communications Error. Check for")) << l.r.screen();
}

TEST(RemoteLink, AReceivedNormalResultShowsWithBlankKnockback) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    l.r.type("3n");  // knockback cells filled by a local roll first
    ASSERT_TRUE(l.deliver(wire::diceN("12", "3"), [&] { return diceRow(l.r, 0) == "  Stun = 12       "; }));
    EXPECT_EQ(diceRow(l.r, 1), "  Body = 3        ");
    EXPECT_EQ(diceRow(l.r, 4), "                  ");
    EXPECT_TRUE(l.received().empty());  // Auto Send Dice is off
}

TEST(RemoteLink, AReceivedExplosionAndAnUnknownKindShowTheExplosionLayout) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    ASSERT_TRUE(l.deliver(wire::diceX("2", "10", "4"), [&] { return diceRow(l.r, 0) == " Radius: 2        "; }));
    EXPECT_EQ(diceRow(l.r, 1), "   Stun = 10      ");
    ASSERT_TRUE(l.deliver(wire::diceKind('Q'), [&] { return l.r.app->STATE.DICERESULT.DICETYPE == 'Q'; }));
    EXPECT_EQ(diceRow(l.r, 0), " Radius: 2        ");
    EXPECT_EQ(diceRow(l.r, 4), "  <ESC> to Exit   ");
}

TEST(RemoteLink, F3SendsTheShownResult) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    l.r.type("3n");
    l.r.keys({tv::kbF3});
    EXPECT_EQ(l.received(), wire::diceN("9", "3"));
}

TEST(RemoteLink, AutoSendDiceSendsEachRollAndEchoesAReceivedResultOnce) {
    LinkedRemote l({4, 0, 0, 0});
    ASSERT_TRUE(l.connect());
    l.r.type("3n");
    EXPECT_EQ(l.received(), wire::diceN("9", "3"));
    l.peer.send(wire::diceN("12", "3"));
    l.r.settleUntil([&] { return diceRow(l.r, 0) == "  Stun = 12       "; });
    EXPECT_EQ(l.received(), wire::diceN("12", "3"));
}

TEST(RemoteLink, AutoSendDiceSendsEveryStepOfAnExplosion) {
    LinkedRemote l({4, 0, 0, 0});
    ASSERT_TRUE(l.connect());
    l.r.display.pushText("2e+");
    l.r.display.pushKey(tv::kbEsc);
    l.r.settle();
    const wire::Bytes got = l.received();
    wire::Bytes centre = wire::diceX("0", "6", "2");
    wire::Bytes stepped = wire::diceX("1", "3", "1");
    ASSERT_GE(got.size(), centre.size() + stepped.size()) << wire::show(got);
    EXPECT_EQ(wire::Bytes(got.begin(), got.begin() + static_cast<long>(centre.size())), centre) << wire::show(got);
    EXPECT_NE(wire::show(got).find(wire::show(stepped)), std::string::npos) << wire::show(got);
}

TEST(RemoteLink, PlayersJoinAndLeaveOnTheLinkButEditsStayHere) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    auto& d = l.r.display;
    d.pushKey(tv::kbF5);
    for (const char* name : {"Al", "Bea", "Fifteen chars!!"}) {
        d.pushText(name);
        d.pushKey(tv::kbEnter);
    }
    d.pushKey(tv::kbEsc);
    l.r.settle();
    wire::Bytes joined = wire::playerJoined("Al");
    for (const char* name : {"Bea", "Fifteen chars!!"}) {
        const wire::Bytes more = wire::playerJoined(name);
        joined.insert(joined.end(), more.begin(), more.end());
    }
    EXPECT_EQ(l.received(), joined);
    // Edit Al to Zed: nothing is sent, though the order changes.
    d.pushKey(tv::kbF6);
    d.pushKey(tv::kbEnter);
    d.pushText("Zed");
    d.pushKey(tv::kbEnter);
    l.r.settle();
    EXPECT_TRUE(l.received().empty());
    // Remove the second of three (Fifteen chars!!): code 4 and the index it had.
    d.pushKey(tv::kbAltL);
    d.pushKey(tv::kbLeft);
    d.pushText("d");
    d.pushKey(tv::kbDown);
    d.pushKey(tv::kbAltR);
    d.pushKey(tv::kbEsc);
    l.r.settle();
    EXPECT_EQ(l.received(), wire::playerLeft(1));
}

TEST(RemoteLink, APrivateChatAsksOpensTheNamedFileAndRelaysKeys) {
    LinkedRemote l;
    l.r.display.pushKey(tv::kbF5);
    l.r.display.pushText("Al");
    l.r.display.pushKey(tv::kbEnter);
    l.r.display.pushKey(tv::kbEsc);
    l.r.settle();
    ASSERT_TRUE(l.connect());
    // An index that names no player here is read and ignored; what follows still acts.
    ASSERT_TRUE(l.deliver({wire::PRIVATECHAT, 5, wire::NEXTSEGMENT}, [&] { return l.r.app->STATE.SEGMEN == 1; }));
    EXPECT_FALSE(l.r.onScreen("Chat for"));
    // The box "Chat for Al" answered with Enter.
    std::thread enter = l.keyLater(tv::kbEnter);
    l.peer.send(wire::privateChat(0));
    l.r.settle();
    enter.join();
    l.r.waitForLine();
    EXPECT_TRUE(l.r.link.CHATENABLED);
    EXPECT_TRUE(l.r.onScreen("Al.CHT")) << l.r.screen();
    // A key typed here goes out as its pair, and into the local editor.
    l.r.type("h");
    EXPECT_EQ(l.received(), wire::key(0x2368));
    // A pair from the tracker is typed in here; a byte 1 is a scan code now, no dice.
    ASSERT_TRUE(l.deliver(wire::key(0x1769), [&] { return l.r.onScreen("\xBAhi"); })) << l.r.screen();
    EXPECT_TRUE(l.received().empty());
}

TEST(RemoteLink, TheTrackersClosePairClosesTheChatAndIsAnsweredWithOneOfOurOwn) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    ASSERT_TRUE(l.deliver({wire::GENERALCHAT}, [&] { return l.r.link.CHATENABLED; }));
    EXPECT_TRUE(l.r.onScreen("Untitled")) << l.r.screen();
    ASSERT_TRUE(l.deliver(wire::closeChat(), [&] { return !l.r.onScreen("Untitled"); })) << l.r.screen();
    EXPECT_EQ(l.received(), wire::closeChat());
    EXPECT_FALSE(l.r.link.CHATENABLED);
    EXPECT_TRUE(l.r.onScreen("No Message Chat Pending"));
    // Its own close pair coming back in normal mode is dropped; a second request opens a
    // new untitled chat.
    ASSERT_TRUE(l.deliver({0x60, 0x00, wire::GENERALCHAT}, [&] { return l.r.link.CHATENABLED; }));
    EXPECT_TRUE(l.r.onScreen("Untitled")) << l.r.screen();
}

// The tracker's keys are its typing in the chat, whichever window is in front: its
// Alt+Space, Alt+L, F5 and Alt+Q open no menu or dialog and do not quit; its close pair
// closes the chat even behind the Players window.
TEST(RemoteLink, TheTrackersKeysReachOnlyTheChatWindow) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    ASSERT_TRUE(l.deliver({wire::GENERALCHAT}, [&] { return l.r.link.CHATENABLED; }));
    l.r.display.pushClick({5, 15});  // the Players window comes to the front
    l.r.settle();
    ASSERT_EQ(l.r.row(11).substr(0, 1), "\xC9") << l.r.screen();
    const wire::Bytes keys = pairsOf({tv::kbAltSpace, tv::kbAltL, tv::kbF5, tv::kbAltQ, 0x2D78 /* x */});
    ASSERT_TRUE(l.deliver(keys, [&] { return l.r.row(5).substr(20, 2) == "\xB3x"; })) << l.r.screen();
    for (const char* menuOrDialog : {"About...", "Connect...", "New Player"})
        EXPECT_FALSE(l.r.onScreen(menuOrDialog)) << menuOrDialog << "\n" << l.r.screen();
    EXPECT_EQ(l.r.app->STATE.PLAYERS.getCount(), 0);
    EXPECT_TRUE(l.received().empty());

    // The close pair closes the chat; its save question is the local user's alone: the
    // tracker's "y" and Enter after it do not answer it, and no file dialog opens.
    const wire::Bytes closeThenAnswer = pairsOf({tv::kbCtrlF3, 0x1579 /* y */, 0x1C0D /* Enter */});
    l.r.display.setStarvationLimit(100);
    std::thread localNo([&] {
        std::this_thread::sleep_for(Ms(700));
        l.r.display.pushText("n");
    });
    l.peer.send(closeThenAnswer);
    l.r.settle();
    localNo.join();
    l.r.waitForLine();
    EXPECT_EQ(l.received(), wire::closeChat());
    EXPECT_TRUE(l.r.onScreen("No Message Chat Pending")) << l.r.screen();
    EXPECT_FALSE(l.r.onScreen("Save file as")) << l.r.screen();
    EXPECT_FALSE(l.r.link.CHATENABLED);
    EXPECT_TRUE(l.r.link.COMMENABLED);
}

TEST(RemoteLink, ClosingTheChatHereSendsTheClosePairFirst) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    ASSERT_TRUE(l.deliver({wire::GENERALCHAT}, [&] { return l.r.link.CHATENABLED; }));
    l.r.keys({tv::kbCtrlF3});
    EXPECT_EQ(l.received(), wire::closeChat());
    EXPECT_FALSE(l.r.link.CHATENABLED);
    EXPECT_FALSE(l.r.onScreen("Untitled")) << l.r.screen();
}

TEST(RemoteLink, EscOnTheQuestionDisconnectsWithCodeEight) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    l.r.display.pushKey(tv::kbAltL);
    l.r.display.pushText("d");
    l.r.settle();
    EXPECT_TRUE(l.r.onScreen("Are you sure you want disconnect?")) << l.r.screen();
    l.r.display.pushKey(tv::kbAltL);
    l.r.display.pushText("d");
    l.r.display.pushKey(tv::kbEsc);
    l.r.settle();
    EXPECT_EQ(l.received(), wire::Bytes{wire::DISCONNECT});
    EXPECT_FALSE(l.r.link.COMMENABLED);
    EXPECT_TRUE(l.r.enabled(remote::CMCONNECT));
    EXPECT_EQ(l.r.row(22).substr(20, 25), "\xB3 Communcations Link: OFF");
}

TEST(RemoteLink, NoOnTheQuestionKeepsTheLink) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    l.r.display.pushKey(tv::kbAltL);
    l.r.display.pushText("d");
    l.r.display.pushText("n");
    l.r.settle();
    EXPECT_TRUE(l.received().empty());
    EXPECT_TRUE(l.r.link.COMMENABLED);
}

TEST(RemoteLink, TheTrackersDisconnectIsAnsweredWithoutAQuestion) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    ASSERT_TRUE(l.deliver({wire::DISCONNECT}, [&] { return !l.r.link.COMMENABLED; }));
    EXPECT_FALSE(l.r.onScreen("Are you sure"));
    EXPECT_EQ(l.received(), wire::Bytes{wire::DISCONNECT});
}

TEST(RemoteLink, QuittingWhileConnectedTellsTheTrackerNothing) {
    LinkedRemote l;
    ASSERT_TRUE(l.connect());
    l.r.keys({tv::kbAltQ});
    l.r.app->DONE();
    EXPECT_FALSE(l.r.link.COMMENABLED);
    EXPECT_TRUE(l.received().empty());
}

TEST(RemoteLink, NoAnswerWithinTheMinuteTimesOutAndClosesThePort) {
    testing_support::SocatPtyPair pair;
    remote_test::RemoteApp r(pair.first());
    // Each pass of the wait moves the clock on a second, from 23:59:30 across midnight.
    r.clock.set({23, 59, 30, 0});
    r.handshakePause = [&] {
        dos::TimeOfDay t = r.clock.now();
        if (++t.second == 60) t = {(t.hour + (t.minute == 59)) % 24, (t.minute + 1) % 60, 0, 0};
        r.clock.set(t);
    };
    r.start();
    r.display.pushKey(tv::kbAltL);
    r.display.pushText("c");
    r.settle();
    EXPECT_TRUE(r.onScreen("Timeout. No Connection.")) << r.screen();
    EXPECT_EQ(r.display.charAt(1, 2), 0xC9) << r.screen();  // the box at (1,1)-(39,7)
    EXPECT_EQ(r.display.charAt(38, 7), 0xBC) << r.screen();
    EXPECT_FALSE(r.onScreen("Please Wait"));
    EXPECT_FALSE(r.link.COMMENABLED);
    EXPECT_EQ(r.clock.now().minute, 0);  // about a minute later
    EXPECT_EQ(r.clock.now().second, 31);
}

TEST(RemoteLinkWithoutALine, ConnectReportsTheMissingPort) {
    remote_test::RemoteApp r;
    r.start();
    r.display.pushKey(tv::kbAltL);
    r.display.pushText("c");
    r.settle();
    EXPECT_TRUE(r.onScreen("Communications Error. Check for")) << r.screen();
    // The error box at (23,6)-(63,15) of the desktop: its frame from screen column 23 of
    // line 7 to column 62 of line 15.
    EXPECT_EQ(r.display.charAt(23, 7), 0xC9) << r.screen();
    EXPECT_EQ(r.display.charAt(62, 15), 0xBC) << r.screen();
    r.display.pushKey(tv::kbAltL);
    r.display.pushText("c");
    r.display.pushKey(tv::kbEnter);
    r.settle();
    EXPECT_FALSE(r.onScreen("Communications Error. Check for")) << r.screen();
    EXPECT_FALSE(r.onScreen("Please Wait")) << r.screen();
    EXPECT_FALSE(r.link.COMMENABLED);
}

}  // namespace
