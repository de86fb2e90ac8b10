#include "link/handshake.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>
#include <utility>

#include "wire.h"

using namespace comlink;
using linktest::Station;

namespace {

dos::TimeOfDay at(int hour, int minute, int second) { return {hour, minute, second, 0}; }

int secondOfDay(const dos::TimeOfDay& t) { return (t.hour * 60 + t.minute) * 60 + t.second; }

dos::TimeOfDay fromSecondOfDay(long long s) {
    // Wraps past midnight: 86405 becomes 5, which is 00:00:05.
    s %= 24 * 3600;
    return at(static_cast<int>(s / 3600), static_cast<int>(s / 60 % 60), static_cast<int>(s % 60));
}

// A clock that moves only when a handshake pass pauses: 10 ms a pass.
class StepClock {
public:
    // Time is counted in hundredths of a second since midnight, so one step of 1 is 10 ms.
    explicit StepClock(dos::TimeOfDay start) : clock_(start), centis_(secondOfDay(start) * 100LL) {}
    void pause() {
        centis_ += 1;
        const auto t = fromSecondOfDay(centis_ / 100);
        clock_.set({t.hour, t.minute, t.second, static_cast<int>(centis_ % 100)});
    }
    // Returns a reference to the member, so a handshake holding it sees every later pause; this
    // object must outlive that use.
    const dos::Clock& clock() const { return clock_; }

private:
    dos::FixedClock clock_;
    long long centis_;
};

// Real time sped up: one real millisecond is `scale` clock milliseconds.
class FastClock : public dos::Clock {
public:
    FastClock(dos::TimeOfDay start, int scale)
        : startMs_(secondOfDay(start) * 1000LL), scale_(scale), t0_(std::chrono::steady_clock::now()) {}
    dos::TimeOfDay now() const override {
        const auto real = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0_);
        // At scale 10, 100 real milliseconds move the clock on by one second.
        const long long ms = startMs_ + real.count() * scale_;
        auto t = fromSecondOfDay(ms / 1000);
        // The part below a second is cut to hundredths: 234 ms gives 23.
        t.hundredths = static_cast<int>(ms % 1000 / 10);
        return t;
    }

private:
    long long startMs_;
    int scale_;
    std::chrono::steady_clock::time_point t0_;
};

}  // namespace

TEST(Handshake, SecondsAreCountedAcrossMinuteHourAndMidnight) {
    EXPECT_EQ(secondsSince(at(12, 0, 0), at(12, 1, 1)), 61);
    EXPECT_EQ(secondsSince(at(12, 59, 59), at(13, 0, 5)), 6);
    EXPECT_EQ(secondsSince(at(23, 59, 59), at(0, 1, 0)), 61);
}

// Alone on a cable, either side gives up once more than 60 whole seconds have passed.
TEST(Handshake, EachSideAloneTimesOutAfter61Seconds) {
    // The starts make the 61 seconds cross a minute, an hour and midnight.
    for (const auto start : {at(10, 20, 30), at(10, 59, 59), at(23, 59, 59)}) {
        for (const bool remote : {false, true}) {
            auto ends = uart::nullModemPair();
            // The other end stays in the pair, so the cable remains connected but silent.
            Station side(uart::singleLine(1, std::move(ends.first)));
            StepClock clock(start);
            // Only this callback moves the clock; without it the handshake would never reach its
            // timeout.
            const auto result = remote ? CONNECTREMOTE(side.link, clock.clock(), [&] { clock.pause(); })
                                       : CONNECTTRACKER(side.link, clock.clock(), [&] { clock.pause(); });
            EXPECT_EQ(result, TCONNECTRESULT::timedOut);
            EXPECT_EQ(secondsSince(start, clock.clock().now()), 61) << start.hour << ":" << start.minute;
            EXPECT_FALSE(side.link.COMMENABLED);
            EXPECT_FALSE(side.com.C_PORTOPEN[1]);
        }
    }
}

TEST(Handshake, NoPortNoWait) {
    Station side([](int) { return nullptr; });
    // This clock stands still, so a handshake that waited for its timeout would never return.
    dos::FixedClock clock;
    EXPECT_EQ(CONNECTTRACKER(side.link, clock), TCONNECTRESULT::noPort);
    EXPECT_EQ(CONNECTREMOTE(side.link, clock), TCONNECTRESULT::noPort);
}

// The tracker waits; the remote starts 20 seconds later and the link comes up in the
// remote's next second divisible by 5, with both rings empty.
TEST(Handshake, TrackerWaitingMeetsARemoteStartingLater) {
    auto ends = uart::nullModemPair();
    Station tracker(uart::singleLine(1, std::move(ends.first)));
    Station remote(uart::singleLine(1, std::move(ends.second)));
    // Ten times real speed: the tracker's 20 seconds alone last about two real seconds.
    const FastClock clock(at(11, 59, 41), 10);
    auto tracking = std::async(std::launch::async, [&] { return CONNECTTRACKER(tracker.link, clock); });
    while (secondsSince(at(11, 59, 41), clock.now()) < 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(CONNECTREMOTE(remote.link, clock), TCONNECTRESULT::connected);
    // Read straight after the remote connects, as later clock movement would blur which
    // five-second mark brought the link up.
    const int upAt = secondsSince(at(12, 0, 0), clock.now());
    // Waits for the tracker's thread to finish before this thread touches its link.
    EXPECT_EQ(tracking.get(), TCONNECTRESULT::connected);
    EXPECT_GE(upAt, 5);  // 12:00:01 started, 12:00:05 is the first offer
    EXPECT_LT(upAt, 10);
    EXPECT_TRUE(tracker.link.COMMENABLED);
    EXPECT_TRUE(remote.link.COMMENABLED);
    tracker.link.SENDINCSEG();
    EXPECT_TRUE(linktest::eventually([&] { return remote.link.CODEPOLL() == 3504; }));
}

// The remote may announce its players as soon as it has the tracker's answer: what came
// in behind its connect byte stays in the tracker's ring and is read as messages.
TEST(Handshake, TheTrackerKeepsWhatFollowsTheConnectByte) {
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    Station tracker(uart::singleLine(1, uart::socketLine(fds[0])));
    linktest::BareEnd remote(fds[1]);
    StepClock clock(at(12, 0, 0));
    bool sent = false;
    const auto result = CONNECTTRACKER(tracker.link, clock.clock(), [&] {
        clock.pause();
        if (std::exchange(sent, true)) return;
        remote.send(std::string("\xAA\x06" "Al             ", 17));
        // Every byte is in the ring before the wait's next pass reads the connect byte.
        EXPECT_TRUE(linktest::eventually([&] { return tracker.com.COMWAITRECEIVED(1, std::chrono::milliseconds(0)); }));
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    ASSERT_EQ(result, TCONNECTRESULT::connected);
    EXPECT_EQ(remote.receive(1), std::vector<std::uint8_t>{CONNECTBYTE});
    EXPECT_EQ(tracker.link.CODEPOLL(), 3506);
    EXPECT_EQ(tracker.link.READPLAYERNAME(), "Al             ");
}
