#pragma once
// Waiting in a test for something other threads or processes bring about: polls `done`
// until it holds or the limit passes. The default limit (20 seconds, checking every
// millisecond) is generous, so a loaded CI machine still passes.
#include <chrono>
#include <thread>

namespace testing_support {

template <class F>
bool eventually(F done, std::chrono::milliseconds timeout, std::chrono::milliseconds interval) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(interval);
    }
    return true;
}

template <class F>
bool eventually(F done) {
    return eventually(done, std::chrono::seconds(20), std::chrono::milliseconds(1));
}

}  // namespace testing_support
