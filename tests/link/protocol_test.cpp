#include "link/protocol.h"

#include <gtest/gtest.h>

#include <functional>

#include "wire.h"

using namespace comlink;
using linktest::DriverOnCable;
using linktest::eventually;

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

dice::TDICERESULT roll(char kind, std::string stun, std::string body, std::string radius = "") {
    dice::TDICERESULT r;
    r.DICETYPE = kind;
    r.STUNSTR = std::move(stun);
    r.BODYSTR = std::move(body);
    r.EXPRAD = std::move(radius);
    r.KB1STR = " -1";
    r.KB2STR = "  2";
    r.KB3STR = "  3";
    return r;
}

class Protocol : public DriverOnCable {
protected:
    Protocol() {
        EXPECT_TRUE(station.open());
        link.payloadLimit = std::chrono::milliseconds(300);
    }
    // The next command the link forms from a received byte (0 after 20 s without one).
    int next(int (TLINK::*poll)()) {
        int command = 0;
        eventually([&] { return (command = (link.*poll)()) != 0; });
        return command;
    }

    TLINK& link = station.link;
};

}  // namespace

// Every message a side sends, byte for byte as on the wire.
TEST_F(Protocol, MessagesGoOutAsTheWireTablesSay) {
    struct Case {
        const char* what;
        std::function<void(TLINK&)> send;
        Bytes wire;
    };
    const Case cases[] = {
        {"dice N", [](TLINK& l) { l.SENDDICE(roll('N', "12", "3")); }, bytes("\x01N12\r\n3\r\n")},
        {"dice X", [](TLINK& l) { l.SENDDICE(roll('X', "27", "9", "2")); }, bytes("\x01X2\r\n27\r\n9\r\n")},
        {"dice other kind", [](TLINK& l) { l.SENDDICE(roll('Q', "1", "1")); }, bytes("\x01Q")},
        {"general chat", [](TLINK& l) { l.SENDASKCHATGEN(); }, {2}},
        {"private chat", [](TLINK& l) { l.SENDASKCHATSPEC(1); }, {3, 1}},
        {"next segment", [](TLINK& l) { l.SENDINCSEG(); }, {4}},
        {"segment back", [](TLINK& l) { l.SENDDECSEG(); }, {5}},
        {"reset", [](TLINK& l) { l.SENDRESETSEG(); }, {6}},
        {"player left", [](TLINK& l) { l.SENDPLAYERLEFT(1); }, {4, 1}},
        {"player joined", [](TLINK& l) { l.SENDPLAYERJOINED("Al"); }, bytes("\x06" "Al             ")},
        {"long name", [](TLINK& l) { l.SENDPLAYERJOINED("Bartholomew Longname"); }, bytes("\x06" "Bartholomew Lon")},
        {"keystroke", [](TLINK& l) { l.SENDKEY(0x1E61); }, {0x1E, 0x61}},
        {"a special key", [](TLINK& l) { l.SENDKEY(0x3B00); }, {0x3B, 0x00}},
        // No key types "é": a scan code 0 would read as no byte, so the Space bar's stands in.
        {"a character no key types", [](TLINK& l) { l.SENDKEY(0x0082); }, {0x39, 0x82}},
        {"chat close", [](TLINK& l) { l.CHATENABLED = true; l.CLOSECHAT(); }, {0x60, 0x00}},
    };
    for (const Case& c : cases) {
        c.send(link);
        EXPECT_EQ(far.receive(c.wire.size()), c.wire) << c.what;
    }
    EXPECT_FALSE(link.CHATENABLED);
    link.COMMENABLED = true;
    link.DISCONNECT();
    EXPECT_EQ(far.receive(1), Bytes{8});
    EXPECT_FALSE(link.COMMENABLED);
    EXPECT_FALSE(com.C_PORTOPEN[1]);
}

// A program that keeps the link's flags in its own state hands them to its link, and
// every change the link makes is the state's at once.
TEST_F(Protocol, ALinkGivenAProgramsFlagsWorksOnThemInPlace) {
    TLINKFLAGS state;
    TLINK shared(com, 1, &state);
    state.COMMENABLED = true;
    EXPECT_TRUE(shared.COMMENABLED);
    shared.CHATENABLED = true;
    shared.CLOSECHAT();
    EXPECT_FALSE(state.CHATENABLED);
    EXPECT_EQ(far.receive(2), (Bytes{0x60, 0x00}));
    shared.DISCONNECT();
    EXPECT_FALSE(state.COMMENABLED);
    EXPECT_EQ(far.receive(1), Bytes{8});
    EXPECT_FALSE(link.COMMENABLED);  // a link given none keeps its own
}

TEST_F(Protocol, ThePollTakesOnlyTheCodes) {
    far.send(Bytes{10, 0xAA, 9, 1});
    EXPECT_EQ(next(&TLINK::CODEPOLL), 3501);
    far.send(Bytes{0, 10, 9, 0xAA, 0x60, 8});
    EXPECT_EQ(next(&TLINK::CODEPOLL), 3508);
    EXPECT_EQ(link.CODEPOLL(), 0);
}

TEST_F(Protocol, ReceivedDiceFillTheResultOnlyWhenStored) {
    dice::TDICERESULT result = roll('N', "old", "old", "old");
    far.send("N12345\r\n7\r\n");  // after code 1: kind, STUN cut to 4, BODY
    ASSERT_TRUE(link.RECEIVEDICE(result, true));
    EXPECT_EQ(result.DICETYPE, 'N');
    EXPECT_EQ(result.STUNSTR, "1234");
    EXPECT_EQ(result.BODYSTR, "7");
    EXPECT_EQ(result.EXPRAD, "old");
    EXPECT_EQ(result.KB1STR, "    ");
    EXPECT_EQ(result.KB3STR, "    ");

    EXPECT_TRUE(eventually([&] { return !(status() & C_INEMPTY); }));
    EXPECT_EQ(link.CODEPOLL(), 0);  // the last line feed, dropped

    far.send("X3\r\n20\r\n6\r\n");
    ASSERT_TRUE(link.RECEIVEDICE(result, true));
    const dice::TDICERESULT explosion{'X', "20", "6", "3", "    ", "    ", "    "};
    EXPECT_EQ(result, explosion);  // the knockback texts stay as they were
    EXPECT_TRUE(eventually([&] { return !(status() & C_INEMPTY); }));
    EXPECT_EQ(link.CODEPOLL(), 0);

    far.send("Q");  // an unknown kind carries no lines and is stored all the same
    ASSERT_TRUE(link.RECEIVEDICE(result, true));
    EXPECT_EQ(result.DICETYPE, 'Q');
    EXPECT_EQ(result.STUNSTR, "20");

    const dice::TDICERESULT before = result;
    far.send("N5\r\n6\r\n\x04");  // with the preference off the message is read and dropped
    EXPECT_FALSE(link.RECEIVEDICE(result, false));
    EXPECT_EQ(result, before);
    EXPECT_EQ(next(&TLINK::CODEPOLL), 3504);
}

TEST_F(Protocol, PlayerPayloads) {
    far.send(Bytes{1});
    EXPECT_EQ(link.READPLAYERINDEX(3), 1);
    far.send("Al             ");
    EXPECT_EQ(link.READPLAYERNAME(), "Al             ");
}

// An index from the wire past the end of the receiver's list is read and never used.
TEST_F(Protocol, AnIndexNamingNoPlayerIsReadAndIgnored) {
    for (const std::uint8_t index : {3, 200, 255}) {
        far.send(Bytes{index, 5});
        EXPECT_EQ(link.READPLAYERINDEX(3), std::nullopt);
        EXPECT_EQ(next(&TLINK::CODEPOLL), 3505) << int(index);
    }
    far.send(Bytes{0});
    EXPECT_EQ(link.READPLAYERINDEX(0), std::nullopt);
}

// A message whose rest never comes is dropped after the payload limit; the link goes on.
TEST_F(Protocol, APayloadThatStopsComingIsDropped) {
    dice::TDICERESULT result = roll('N', "1", "2");
    const dice::TDICERESULT before = result;
    far.send("N12\r\n");
    EXPECT_FALSE(link.RECEIVEDICE(result, true));
    EXPECT_EQ(result, before);
    far.send("Bob");
    EXPECT_EQ(link.READPLAYERNAME(), std::nullopt);
    EXPECT_EQ(link.READPLAYERINDEX(3), std::nullopt);
    far.send(Bytes{0x1E});
    EXPECT_TRUE(eventually([&] { return !(status() & C_INEMPTY); }));
    EXPECT_EQ(link.CODEPOLL(), 0);
    far.send(Bytes{0x1E});
    EXPECT_TRUE(eventually([&] { return !(status() & C_INEMPTY); }));
    EXPECT_EQ(link.RECEIVEKEY(), std::nullopt);  // the character code never came
    far.send(Bytes{6});
    EXPECT_EQ(next(&TLINK::CODEPOLL), 3506);
}

TEST_F(Protocol, ChatKeystrokePairs) {
    far.send(Bytes{0x1E, 0x61, 0x60, 0x00});
    EXPECT_TRUE(eventually([&] { return waiting() == 4; }));  // a scan code is not waited for
    EXPECT_EQ(link.RECEIVEKEY(), 0x1E61);
    EXPECT_EQ(link.RECEIVEKEY(), CHATCLOSEKEY);
    EXPECT_EQ(link.RECEIVEKEY(), std::nullopt);  // nothing waiting
    // A scan code 0 (from a peer that sends "é" so) is read with its character code; the
    // pair 0, 0 is no key, and the pairs after it stay in step.
    far.send(Bytes{0x00, 0x82, 0x00, 0x00, 0x39, 0x89, 0x1E, 0x62});
    EXPECT_TRUE(eventually([&] { return waiting() == 8; }));
    EXPECT_EQ(link.RECEIVEKEY(), 0x0082);
    EXPECT_EQ(link.RECEIVEKEY(), std::nullopt);
    EXPECT_EQ(link.RECEIVEKEY(), 0x3989);
    EXPECT_EQ(link.RECEIVEKEY(), 0x1E62);
    EXPECT_EQ(link.RECEIVEKEY(), std::nullopt);
}

TEST_F(Protocol, ADroppedLineIsReportedOnlyWhileTheLinkIsUp) {
    far.send(Bytes{4});
    EXPECT_EQ(next(&TLINK::CODEPOLL), 3504);
    far.hangUp();
    EXPECT_TRUE(eventually([&] {
        station.pc.disable();
        const bool seen = com.C_CARRIERLOST[1];
        station.pc.enable();
        return seen;
    }));
    EXPECT_FALSE(link.LINEDROPPED());  // the link is down: the driver is not asked
    link.COMMENABLED = true;
    EXPECT_TRUE(link.LINEDROPPED());
    EXPECT_FALSE(link.LINEDROPPED());
}

// Two codes in one burst wake the program once; the event loop asks whether another
// waits before it sleeps.
TEST_F(Protocol, AByteLeftInTheRingIsReportedWhileTheLinkIsUp) {
    EXPECT_FALSE(link.RECEIVEWAITING());
    far.send(Bytes{4, 4});
    EXPECT_TRUE(eventually([&] { return waiting() == 2; }));
    EXPECT_FALSE(link.RECEIVEWAITING());  // the link is not up
    link.COMMENABLED = true;
    EXPECT_TRUE(link.RECEIVEWAITING());
    EXPECT_EQ(link.CODEPOLL(), 3504);
    EXPECT_TRUE(link.RECEIVEWAITING());
    EXPECT_EQ(link.CODEPOLL(), 3504);
    EXPECT_FALSE(link.RECEIVEWAITING());
}
