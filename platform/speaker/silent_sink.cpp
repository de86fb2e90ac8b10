/*
 * Keeps a running deadline: each block pushes it on by samples / rate seconds, and the caller
 * sleeps until it is reached.
 */
#include "platform/speaker/silent_sink.h"

#include <thread>

namespace speaker {

void SilentSink::play(std::span<const std::int16_t> samples) {
    auto now = std::chrono::steady_clock::now();
    if (playedUntil_ < now) playedUntil_ = now;
    playedUntil_ += std::chrono::microseconds(
        static_cast<std::int64_t>(samples.size()) * 1000000 / rate_);
    std::this_thread::sleep_until(playedUntil_);
}

}  // namespace speaker
