// The headless back end waits like the terminal: an empty queue sleeps until input is
// pushed (from any thread), a wake-up or the time-out; only time-outs starve the program.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/tv/headless_display.h"
#include "tests/platform/tv/tv_fixture.h"

using namespace tv;

namespace {

// Long enough that no test ever reaches it on a loaded machine; the tests end by input.
constexpr int generousWaitMs = 120000;

// The other thread's input comes a little later, so that it usually finds the waiter
// asleep; the tests pass whichever comes first.
void later() { std::this_thread::sleep_for(std::chrono::milliseconds(30)); }

TEST(HeadlessWait, AnEmptyQueueWaitsForAnEventAnotherThreadPushes) {
    THeadlessDisplay display;
    display.setLongestWait(generousWaitMs);
    std::jthread user([&] {
        later();
        display.pushKey(kbEnter);
    });
    TEvent ev;
    EXPECT_TRUE(display.waitEvent(ev, -1));
    EXPECT_EQ(ev.what, evKeyDown);
    EXPECT_EQ(ev.keyDown.keyCode, kbEnter);
    user.join();
}

TEST(HeadlessWait, AWakeUpEndsTheWaitWithoutCountingTowardStarvation) {
    THeadlessDisplay display;
    display.setStarvationLimit(0);
    display.setLongestWait(generousWaitMs);
    std::jthread line([&] {
        later();
        display.wake();
    });
    TEvent ev;
    EXPECT_FALSE(display.waitEvent(ev, -1));  // woken; a time-out would have thrown
    line.join();
    display.setLongestWait(0);
    EXPECT_THROW(display.waitEvent(ev, -1), THeadlessStarved);
}

TEST(HeadlessWait, OnlyTimedOutWaitsInARowStarveTheProgram) {
    THeadlessDisplay display;
    display.setStarvationLimit(2);
    TEvent ev;
    EXPECT_FALSE(display.waitEvent(ev, 1000));
    EXPECT_FALSE(display.waitEvent(ev, 1000));
    display.pushKey(kbEsc);  // an event starts the count again
    EXPECT_TRUE(display.waitEvent(ev, 1000));
    EXPECT_FALSE(display.waitEvent(ev, 1000));
    EXPECT_FALSE(display.waitEvent(ev, 1000));
    EXPECT_THROW(display.waitEvent(ev, 1000), THeadlessStarved);
}

// The count of timed-out waits starts afresh on a wake-up (the serial line), on an event
// (even one read as a key) and after each report, so a loop run again after starving
// gets its waits again, and still ends when nothing comes.
TEST(HeadlessWait, AWakeUpAnEventOrAReportStartsTheCountAfresh) {
    THeadlessDisplay display;
    display.setStarvationLimit(2);
    TEvent ev;
    const auto starve = [&] {
        EXPECT_FALSE(display.waitEvent(ev, 1000));
        EXPECT_FALSE(display.waitEvent(ev, 1000));
        EXPECT_THROW(display.waitEvent(ev, 1000), THeadlessStarved);
    };
    starve();
    starve();  // run again after the report
    EXPECT_FALSE(display.waitEvent(ev, 1000));
    display.wake();
    EXPECT_FALSE(display.waitEvent(ev, 1000));  // the wake-up
    starve();
    EXPECT_FALSE(display.waitEvent(ev, 1000));
    display.pushKey(kbEsc);
    EXPECT_EQ(display.readKey(), kbEsc);
    starve();
}

TEST(HeadlessWait, AKeyReadWaitsForAKeyAnotherThreadPushes) {
    THeadlessDisplay display;
    display.setLongestWait(generousWaitMs);
    std::jthread user([&] {
        later();
        display.pushMouse(evMouseDown, {1, 1});
        display.pushKey(kbF1);
    });
    EXPECT_EQ(display.readKey(), kbF1);
    user.join();
}

// A whole program whose input arrives from another thread while its loop sleeps.
TEST(HeadlessWait, AProgramRunsOnInputFromAnotherThread) {
    tvtest::App app;
    app.display.setLongestWait(generousWaitMs);
    // The loop's own time-out (the next clock second) may pass a few times before the
    // other thread gets going; a loop that did not sleep would starve at once.
    app.display.setStarvationLimit(3);
    std::jthread user([&] {
        later();
        app.display.wake();
        app.display.push(TEvent::command(cmZoom));
        app.display.push(TEvent::command(cmQuit));
    });
    app.program.execute();  // returns on cmQuit
    user.join();
    EXPECT_EQ(app.program.commands, (std::vector<Command>{cmZoom}));
}

}  // namespace
