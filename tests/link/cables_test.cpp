// Two drivers on the kinds of cable a program can be given exchange every message of
// both directions: the in-memory pair, a socat pty pair and TCP over loopback.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "link/protocol.h"
#include "platform/uart/uart8250.h"
#include "support/free_port.h"
#include "support/socat_pty_pair.h"
#include "wire.h"

using namespace comlink;
using linktest::eventually;
using linktest::Station;

namespace {

// One kind of cable as a test parameter. The name becomes the test's suffix, and make fills in one
// line factory for each side.
struct Cable {
    const char* name;
    // Makes the cable; the returned object (if any) keeps it alive.
    std::function<std::shared_ptr<void>(uart::TLineFactory& tracker, uart::TLineFactory& remote)> make;
};

// A cable shows as its name, so the listed test names are the same on every run.
void PrintTo(const Cable& c, std::ostream* os) { *os << c.name; }

const Cable cables[] = {
    {"memory",
     [](uart::TLineFactory& t, uart::TLineFactory& r) {
         auto ends = uart::nullModemPair();
         t = uart::singleLine(1, std::move(ends.first));
         r = uart::singleLine(1, std::move(ends.second));
         return std::shared_ptr<void>();
     }},
    {"pty",
     [](uart::TLineFactory& t, uart::TLineFactory& r) {
         auto pair = std::make_shared<testing_support::SocatPtyPair>();
         t = uart::describedLine(1, pair->first());
         r = uart::describedLine(1, pair->second());
         // The pair is handed back to the caller because both stations use its two ends for the
         // whole test.
         return std::shared_ptr<void>(pair);
     }},
    {"tcp",
     [](uart::TLineFactory& t, uart::TLineFactory& r) {
         const std::string port = std::to_string(testing_support::freeLoopbackPort());
         // The tracker's side listens and the remote's side connects to the same loopback port.
         t = uart::describedLine(1, "tcp-listen:" + port);
         r = uart::describedLine(1, "tcp:127.0.0.1:" + port);
         return std::shared_ptr<void>();
     }},
};

// True once this side's UART reports carrier detect in its modem status register.
bool carrier(Station& s) { return s.pc.inb(0x3F8 + uart::UART_MSR) & uart::UART_MSR_DCD; }

// Polls until a command other than 0 appears and returns it, or returns 0 if none came in time.
// The member pointer selects the poll for the receiving role: CODEPOLL for the remote, TRACKERPOLL
// for the tracker.
int next(TLINK& link, int (TLINK::*poll)()) {
    int command = 0;
    eventually([&] { return (command = (link.*poll)()) != 0; });
    return command;
}

class Cables : public ::testing::TestWithParam<Cable> {};

}  // namespace

TEST_P(Cables, EveryMessageOfBothDirectionsArrives) {
    uart::TLineFactory trackerLine;
    uart::TLineFactory remoteLine;
    const auto keep = GetParam().make(trackerLine, remoteLine);
    Station trackerSide(trackerLine);
    Station remoteSide(remoteLine);
    ASSERT_TRUE(trackerSide.open());
    ASSERT_TRUE(remoteSide.open());
    ASSERT_TRUE(eventually([&] { return carrier(trackerSide) && carrier(remoteSide); }));
    TLINK& tracker = trackerSide.link;
    TLINK& remote = remoteSide.link;
    tracker.COMMENABLED = remote.COMMENABLED = true;

    dice::TDICERESULT rolled{'X', "27", "9", "2", "", "", ""};
    dice::TDICERESULT got;
    tracker.SENDDICE(rolled);
    EXPECT_EQ(next(remote, &TLINK::CODEPOLL), 3501);
    ASSERT_TRUE(remote.RECEIVEDICE(got, true));
    EXPECT_EQ(got.STUNSTR, "27");
    EXPECT_EQ(got.EXPRAD, "2");
    tracker.SENDASKCHATGEN();
    EXPECT_EQ(next(remote, &TLINK::CODEPOLL), 3502);  // the line feed before it was dropped
    tracker.SENDASKCHATSPEC(2);
    EXPECT_EQ(next(remote, &TLINK::CODEPOLL), 3503);
    EXPECT_EQ(remote.READPLAYERINDEX(3), 2);
    tracker.SENDINCSEG();
    tracker.SENDDECSEG();
    tracker.SENDRESETSEG();
    EXPECT_EQ(next(remote, &TLINK::CODEPOLL), 3504);
    EXPECT_EQ(next(remote, &TLINK::CODEPOLL), 3505);
    EXPECT_EQ(next(remote, &TLINK::CODEPOLL), 3506);

    rolled = {'N', "31", "8", "", "", "", ""};
    remote.SENDDICE(rolled);
    EXPECT_EQ(next(tracker, &TLINK::CODEPOLL), 3501);
    ASSERT_TRUE(tracker.RECEIVEDICE(got, true));
    EXPECT_EQ(got.DICETYPE, 'N');
    EXPECT_EQ(got.BODYSTR, "8");
    remote.SENDPLAYERLEFT(1);
    EXPECT_EQ(next(tracker, &TLINK::CODEPOLL), 3504);
    EXPECT_EQ(tracker.READPLAYERINDEX(3), 1);
    remote.SENDPLAYERJOINED("Al");
    EXPECT_EQ(next(tracker, &TLINK::CODEPOLL), 3506);
    EXPECT_EQ(tracker.READPLAYERNAME(), "Al             ");

    // Chat: the keystrokes of one side reach the other, and the close pair goes back.
    tracker.CHATENABLED = remote.CHATENABLED = true;
    tracker.SENDKEY(0x1E61);
    std::optional<std::uint16_t> key;
    ASSERT_TRUE(eventually([&] { return (key = remote.RECEIVEKEY()).has_value(); }));
    EXPECT_EQ(*key, 0x1E61);
    remote.CLOSECHAT();
    ASSERT_TRUE(eventually([&] { return (key = tracker.RECEIVEKEY()).has_value(); }));
    EXPECT_EQ(*key, CHATCLOSEKEY);

    // Disconnect: the remote's 8 reaches the tracker, which answers with its own.
    remote.DISCONNECT();
    EXPECT_FALSE(remoteSide.com.C_PORTOPEN[1]);
    EXPECT_EQ(next(tracker, &TLINK::CODEPOLL), 3508);
    tracker.DISCONNECT();
    EXPECT_FALSE(tracker.COMMENABLED);
}

// The other end goes away: its program ends, and with it the cable between (socat does
// not notice a pty end closed, but ends with the remote's session or its machine). The
// link is told that its line dropped, on every kind of cable.
TEST_P(Cables, AnEndThatGoesAwayDropsTheLineAtTheOther) {
    uart::TLineFactory trackerLine;
    uart::TLineFactory remoteLine;
    auto keep = GetParam().make(trackerLine, remoteLine);
    Station trackerSide(trackerLine);
    auto remoteSide = std::make_unique<Station>(remoteLine);
    ASSERT_TRUE(trackerSide.open());
    ASSERT_TRUE(remoteSide->open());
    ASSERT_TRUE(eventually([&] { return carrier(trackerSide) && carrier(*remoteSide); }));
    trackerSide.link.COMMENABLED = true;
    EXPECT_FALSE(trackerSide.link.LINEDROPPED());
    remoteSide.reset();
    keep.reset();
    EXPECT_TRUE(eventually([&] { return trackerSide.link.LINEDROPPED(); }));
}

INSTANTIATE_TEST_SUITE_P(Lines, Cables, ::testing::ValuesIn(cables),
                         [](const auto& param) { return std::string(param.param.name); });
