/*
 * Checks that signals do not queue up: three sent before a drain make the descriptor readable
 * once, and drain() returns true for them together, then false.
 */
#include "platform/wakeup/wakeup.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <thread>

namespace {

bool readable(const wakeup::TWakeup& w, int timeoutMs) {
    pollfd p{w.fd(), POLLIN, 0};
    return poll(&p, 1, timeoutMs) == 1 && (p.revents & POLLIN);
}

}  // namespace

TEST(Wakeup, SignalsFromAnotherThreadCollapseIntoOneWakeUp) {
    wakeup::TWakeup w;
    EXPECT_FALSE(readable(w, 0));
    EXPECT_FALSE(w.drain());
    std::thread t([&w] {
        for (int i = 0; i < 3; ++i) w.signal();
    });
    EXPECT_TRUE(readable(w, 5000));
    // All three signals must be in before the drain, or a late one would make the descriptor
    // readable again.
    t.join();
    EXPECT_TRUE(w.drain());
    EXPECT_FALSE(readable(w, 0));
    EXPECT_FALSE(w.drain());
}
