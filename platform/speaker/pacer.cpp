/*
 * Holds the caller until a running deadline, which each call moves on by its samples' length.
 */
#include "platform/speaker/pacer.h"

#include <cstdint>
#include <thread>

namespace speaker {

void Pacer::wait(std::size_t samples, int rate) {
    auto now = std::chrono::steady_clock::now();
    if (playedUntil_ < now) playedUntil_ = now;
    // 441 samples at 22050 add 20000 microseconds; rate must not be 0.
    playedUntil_ += std::chrono::microseconds(static_cast<std::int64_t>(samples) * 1000000 / rate);
    std::this_thread::sleep_until(playedUntil_);
}

}  // namespace speaker
