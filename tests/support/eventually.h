#pragma once
// Waiting in a test for something other threads bring about: polls `done` every
// millisecond for up to 20 seconds (generous, so a loaded CI machine still passes).
#include <chrono>
#include <thread>

namespace testing_support {

template <class F>
bool eventually(F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
