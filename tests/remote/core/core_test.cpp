// The remote core alone, without views, over the in-memory cable against the test peer.
#include "remote/core.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "core_on_cable.h"

namespace {

using remote_core_test::CoreOnCable;
using remote_core_test::Events;
using remote_core_test::Ms;
namespace wire = remote_core_test::wire;

wire::Bytes joined(std::initializer_list<wire::Bytes> parts) {
    wire::Bytes all;
    for (const wire::Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

TEST(RemoteCoreLink, ConnectTellsItsOutcome) {
    {
        CoreOnCable c;
        bool answered = false;
        std::thread tracker([&] { answered = c.peer.answerAsTracker(); });
        c.core->CONNECT();
        tracker.join();
        EXPECT_TRUE(answered);
        EXPECT_TRUE(c.core->COMMENABLED());
        EXPECT_EQ(c.listener.take(), (Events{"wait", "waited", "Connection Established", "link up"}));
        c.peer.readUntilQuiet(Ms(300));
        // Connect with the link up changes nothing and sends nothing.
        c.core->CONNECT();
        EXPECT_EQ(c.listener.take(), Events{"link up"});
        EXPECT_TRUE(c.received().empty());
    }
    {
        CoreOnCable c({0, 0, 1, 0});  // COM2, which has no line here
        c.core->CONNECT();
        EXPECT_EQ(c.listener.take(), (Events{"wait", "Communications Error. Check for Proper COM Port."}));
        EXPECT_FALSE(c.core->COMMENABLED());
    }
    {
        // Nobody answers; each pass of the wait moves the clock on a second.
        dos::FixedClock* clock = nullptr;
        CoreOnCable c({0, 0, 0, 0}, [&clock] {
            dos::TimeOfDay t = clock->now();
            t.minute += ++t.second / 60;
            t.second %= 60;
            clock->set(t);
        });
        clock = &c.clock;
        c.core->CONNECT();
        EXPECT_EQ(c.listener.take(), (Events{"wait", "waited", "Timeout. No Connection.", "link down"}));
        EXPECT_FALSE(c.core->COMMENABLED());
    }
}

// Each code the tracker sends, with the player "Al" here and Sounds set; from segment 12
// of turn 0.
struct CodeCase {
    const char* what;
    wire::Bytes in;
    Events heard;
    std::function<void(CoreOnCable&)> check = [](CoreOnCable&) {};
};

TEST(RemoteCoreLink, ObeysEachCodeOfTheTracker) {
    using S = CoreOnCable;
    const CodeCase cases[] = {
        {"1 dice", wire::diceN("12", "3"), {"dice"},
         [](S& c) {
             EXPECT_EQ(c.core->STATE.DICERESULT.STUNSTR, "12");
             EXPECT_EQ(c.core->STATE.DICERESULT.BODYSTR, "3");
             EXPECT_EQ(c.core->STATE.DICERESULT.KB1STR, "    ");
             EXPECT_TRUE(c.received().empty());  // Auto Send Dice is off
         }},
        {"2 general chat", {wire::GENERALCHAT}, {"open "}, [](S& c) { EXPECT_TRUE(c.core->CHATENABLED()); }},
        {"3 private chat", wire::privateChat(0), {"ask Al"}, [](S& c) { EXPECT_EQ(c.core->STATE.SPLAYER, 0); }},
        {"3 for no player here, read and ignored", {wire::PRIVATECHAT, 5, wire::NEXTSEGMENT}, {"alarm", "segment"},
         [](S& c) { EXPECT_FALSE(c.core->CHATENABLED()); }},
        {"4 past twelve", {wire::NEXTSEGMENT}, {"alarm", "segment"},
         [](S& c) {
             EXPECT_EQ(c.core->STATE.SEGMEN, 1);
             EXPECT_EQ(c.core->STATE.TURN, 1);
         }},
        {"4 within the turn", {wire::NEXTSEGMENT, wire::NEXTSEGMENT}, {"alarm", "segment", "rising", "segment"},
         [](S& c) { EXPECT_EQ(c.core->STATE.SEGMEN, 2); }},
        {"5", {wire::PREVSEGMENT}, {"falling", "segment"},
         [](S& c) {
             EXPECT_EQ(c.core->STATE.SEGMEN, 11);
             EXPECT_EQ(c.core->STATE.TURN, 0);
         }},
        {"6 without a sound", {wire::NEXTSEGMENT, wire::RESETSEGMENT}, {"alarm", "segment", "segment"},
         [](S& c) {
             EXPECT_EQ(c.core->STATE.SEGMEN, 12);
             EXPECT_EQ(c.core->STATE.TURN, 0);
         }},
        {"7 and no codes do nothing", {7, 0, 9, 200, wire::PREVSEGMENT}, {"falling", "segment"}},
        {"8, answered", {wire::DISCONNECT}, {"link down"},
         [](S& c) {
             EXPECT_FALSE(c.core->COMMENABLED());
             EXPECT_EQ(c.received(), wire::Bytes{wire::DISCONNECT});
         }},
    };
    for (const CodeCase& k : cases) {
        SCOPED_TRACE(k.what);
        CoreOnCable c({1, 0, 0, 0});
        c.listener.acceptChat = false;
        ASSERT_EQ(c.core->addPlayer("Al", ""), remote::TPLAYERRESULT::DONE);
        ASSERT_TRUE(c.connect());
        EXPECT_EQ(c.deliver(k.in, k.heard.size()), k.heard);
        k.check(c);
    }
}

TEST(RemoteCoreLink, APrivateChatOpensTheSafeFileOfThePlayer) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {{"Al", "Al.CHT"}, {"Longer Name", "Longer N.CHT"}, {"../up", "___up.CHT"},
                 {"Zo\x89 M\x81ller", "Zoë Müll.CHT"}};
    for (const auto& k : cases) {
        CoreOnCable c;
        ASSERT_EQ(c.core->addPlayer(k.name, ""), remote::TPLAYERRESULT::DONE);
        ASSERT_TRUE(c.connect());
        EXPECT_EQ(c.deliver(wire::privateChat(0), 2),
                  (Events{"ask " + std::string(k.name), "open " + c.dir.file(k.file)}));
        EXPECT_TRUE(c.core->CHATENABLED());
    }
}

TEST(RemoteCoreDice, SendsTheShownResultAndWithAutoSendEachResultOnce) {
    for (const bool autoSend : {false, true}) {
        SCOPED_TRACE(autoSend ? "Auto Send Dice" : "no Auto Send Dice");
        CoreOnCable c({static_cast<unsigned char>(autoSend ? 4 : 0), 0, 0, 0});
        ASSERT_TRUE(c.connect());
        c.core->rollDice("3N");
        EXPECT_EQ(c.listener.take(), Events{"dice"});
        EXPECT_EQ(c.received(), autoSend ? wire::diceN("9", "3") : wire::Bytes{});
        c.core->SENDDICE();
        EXPECT_EQ(c.received(), wire::diceN("9", "3"));
        EXPECT_EQ(c.deliver(wire::diceN("12", "3"), 1), Events{"dice"});
        EXPECT_EQ(c.received(), autoSend ? wire::diceN("12", "3") : wire::Bytes{});
        // An explosion: every step is shown (and sent) in turn.
        c.core->rollDice("2E");
        EXPECT_EQ(c.listener.take(), Events{"dice"});
        EXPECT_EQ(c.received(), autoSend ? wire::diceX("0", "6", "2") : wire::Bytes{});
    }
}

TEST(RemoteCorePlayers, JoinsAndDeparturesGoToTheTrackerEditsDoNot) {
    CoreOnCable c;
    ASSERT_TRUE(c.connect());
    EXPECT_EQ(c.core->addPlayer("Bea", ""), remote::TPLAYERRESULT::DONE);
    EXPECT_EQ(c.core->addPlayer("Al  ", "pw"), remote::TPLAYERRESULT::DONE);
    EXPECT_EQ(c.received(), joined({wire::playerJoined("Bea"), wire::playerJoined("Al")}));
    const auto& players = c.core->STATE.PLAYERS;
    ASSERT_EQ(players.getCount(), 2);
    EXPECT_EQ(players.at(0)->NAME, "Al");
    // Al becomes Zed: the list resorts, the number and nothing on the wire change.
    EXPECT_EQ(c.core->editPlayer(0, "Zed", "pw"), remote::TPLAYERRESULT::DONE);
    EXPECT_TRUE(c.received().empty());
    EXPECT_EQ(players.at(1)->NAME, "Zed");
    EXPECT_EQ(players.at(1)->PLAYERNUM, 2);
    EXPECT_EQ(players.at(1)->PASSWORD, "pw");
    EXPECT_TRUE(c.core->removePlayer(1));
    EXPECT_FALSE(c.core->removePlayer(1));
    EXPECT_EQ(c.received(), wire::playerLeft(1));
    EXPECT_EQ(c.listener.take(), (Events{"players", "players", "players", "players"}));
}

TEST(RemoteCorePlayers, RefusalsChangeNothingAndALinkDownHearsNothing) {
    CoreOnCable c;
    EXPECT_EQ(c.core->addPlayer("   ", ""), remote::TPLAYERRESULT::EMPTYNAME);
    EXPECT_TRUE(c.listener.take().empty());
    EXPECT_EQ(c.core->addPlayer("Sixteen chars!!!", ""), remote::TPLAYERRESULT::DONE);
    EXPECT_EQ(c.core->STATE.PLAYERS.at(0)->NAME, "Sixteen chars!!");  // the wire's 15
    for (char n = 'A'; n < 'A' + 19; ++n) ASSERT_EQ(c.core->addPlayer(std::string(1, n), ""), remote::TPLAYERRESULT::DONE);
    EXPECT_EQ(c.core->addPlayer("Late", ""), remote::TPLAYERRESULT::LISTFULL);
    EXPECT_EQ(c.core->STATE.PLAYERS.getCount(), 20);
    EXPECT_EQ(c.core->editPlayer(0, "B", ""), remote::TPLAYERRESULT::NAMETAKEN);
    EXPECT_EQ(c.core->STATE.PLAYERS.at(0)->NAME, "A");
    EXPECT_EQ(c.core->STATE.PLAYERS.getCount(), 20);
    EXPECT_EQ(c.core->editPlayer(0, " ", ""), remote::TPLAYERRESULT::EMPTYNAME);
    EXPECT_EQ(c.core->editPlayer(20, "New", ""), remote::TPLAYERRESULT::EMPTYNAME);
    EXPECT_TRUE(c.received().empty());
}

TEST(RemoteCoreChat, KeysGoBothWaysIntoOneTextAndTheClosePairEndsIt) {
    CoreOnCable c;
    ASSERT_TRUE(c.connect());
    c.core->typeChatKey(0x2368);  // no chat yet: nothing goes out
    ASSERT_EQ(c.deliver({wire::GENERALCHAT}, 1), Events{"open "});
    c.core->typeChatKey(0x2368);  // 'h'
    EXPECT_EQ(c.received(), wire::key(0x2368));
    // A byte 1 is a scan code in a chat, no dice message.
    EXPECT_EQ(c.deliver(joined({wire::key(0x1769), wire::key(0x1C0D), wire::key(0x014E)}), 3),
              (Events{"key 1769", "key 1C0D", "key 014E"}));
    for (std::uint16_t key : {0x2D78, 0x0E08, 0x186F}) c.core->typeChatKey(key);  // x, Backspace, o
    EXPECT_EQ(c.received(), joined({wire::key(0x2D78), wire::key(0x0E08), wire::key(0x186F)}));
    EXPECT_EQ(c.core->chatText(), "hi\nNo");
    // The tracker's close pair is answered with ours; the text stays readable.
    EXPECT_EQ(c.deliver(wire::closeChat(), 2), (Events{"close asked", "closed"}));
    EXPECT_EQ(c.received(), wire::closeChat());
    EXPECT_FALSE(c.core->CHATENABLED());
    EXPECT_EQ(c.core->chatText(), "hi\nNo");
    c.core->typeChatKey(0x2368);
    c.core->closeChat();
    EXPECT_TRUE(c.received().empty());
    // Back in normal mode, and a new chat starts with an empty text.
    EXPECT_EQ(c.deliver({wire::GENERALCHAT}, 1), Events{"open "});
    EXPECT_EQ(c.core->chatText(), "");
}

TEST(RemoteCoreLink, DisconnectHereSendsCodeEightAndExitSendsNothing) {
    CoreOnCable c;
    ASSERT_TRUE(c.connect());
    c.core->DISCONNECT();
    EXPECT_EQ(c.received(), wire::Bytes{wire::DISCONNECT});
    EXPECT_EQ(c.listener.take(), Events{"link down"});
    EXPECT_FALSE(c.core->COMMENABLED());

    ASSERT_TRUE(c.connect());
    c.core->DONE();
    EXPECT_FALSE(c.core->COMMENABLED());
    EXPECT_TRUE(c.received().empty());
}

// Players entered while the link was down are announced once it is up, in list order,
// after the handshake's last byte.
TEST(RemoteCoreLink, ConnectAnnouncesEveryPlayerHeld) {
    CoreOnCable c;
    for (const char* name : {"Bo", "Al"}) ASSERT_EQ(c.core->addPlayer(name, ""), remote::TPLAYERRESULT::DONE);
    EXPECT_TRUE(c.received().empty());
    bool answered = false;
    std::thread tracker([&] { answered = c.peer.answerAsTracker(); });
    c.core->CONNECT();
    tracker.join();
    ASSERT_TRUE(answered);
    wire::Bytes after = c.received();
    std::erase(after, wire::CONNECTBYTE);  // the rest of the burst the handshake offered
    EXPECT_EQ(after, joined({wire::playerJoined("Al"), wire::playerJoined("Bo")})) << wire::show(after);
}

// The line reports the tracker gone (it quit, its cable was pulled): the link goes down
// as on its code 8, in normal mode and in a chat, which stays open. Nothing more comes.
TEST(RemoteCoreLink, ALineThatLostTheTrackerTakesTheLinkDown) {
    for (const bool inChat : {false, true}) {
        SCOPED_TRACE(inChat ? "in a chat" : "no chat");
        CoreOnCable c;
        ASSERT_TRUE(c.connect());
        if (inChat) {
            ASSERT_EQ(c.deliver({wire::GENERALCHAT}, 1), Events{"open "});
        }
        c.peer.hangUp();
        testing_support::eventually([&] {
            c.core->poll();
            return !c.listener.events.empty();
        });
        EXPECT_EQ(c.listener.take(), Events{"link down"});
        EXPECT_FALSE(c.core->COMMENABLED());
        EXPECT_EQ(c.core->CHATENABLED(), inChat);
        for (int pass = 0; pass < 3; ++pass) c.core->poll();
        EXPECT_TRUE(c.listener.take().empty());
    }
}

// Exit deletes the private chats' files this run created; a file that was there before
// its chat opened, or that no chat of the run named, stays.
TEST(RemoteCoreChat, ExitDeletesOnlyTheChatFilesThisRunCreated) {
    CoreOnCable c;
    for (const char* name : {"Al", "Bo", "Zo\x89"}) ASSERT_EQ(c.core->addPlayer(name, ""), remote::TPLAYERRESULT::DONE);
    c.dir.write("Bo.CHT", {'o', 'l', 'd'});
    c.dir.write("KEEP.CHT", {'k'});
    ASSERT_TRUE(c.connect());
    for (std::uint8_t index : {0, 1, 2}) {
        ASSERT_EQ(c.deliver(wire::privateChat(index), 2).size(), 2u);
        c.core->closeChat();
        c.listener.take();
        c.received();
    }
    // The chat windows saved their texts into the players' files.
    c.dir.write("Al.CHT", {'a'});
    c.dir.write("Bo.CHT", {'b'});
    c.dir.write("Zoë.CHT", {'z'});
    c.core->DONE();
    EXPECT_FALSE(std::filesystem::exists(c.dir.file("Al.CHT")));
    EXPECT_FALSE(std::filesystem::exists(c.dir.file("Zoë.CHT")));
    EXPECT_EQ(c.dir.read("Bo.CHT"), (std::vector<unsigned char>{'b'}));
    EXPECT_TRUE(std::filesystem::exists(c.dir.file("KEEP.CHT")));
}

TEST(RemoteCoreSettings, RmvornCfgIsReadAtStartAndWrittenOnEachChange) {
    CoreOnCable c({5, 0, 1, 0});
    EXPECT_EQ(c.core->STATE.SYSFLAGS, (remote::SYS{5, 1}));
    c.core->setPreferences({remote::SYSPASSWORDPROTECT, 0});
    EXPECT_EQ(c.core->STATE.SYSFLAGS, (remote::SYS{2, 0}));
    EXPECT_EQ(c.dir.read("RMVORN.CFG"), (std::vector<unsigned char>{2, 0, 0, 0}));
}

}  // namespace
