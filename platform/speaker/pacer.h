#pragma once
// Keeps a stream of samples to real time: wait() returns when the samples handed over
// so far would have finished playing. Consecutive short pieces wait for a common
// deadline rather than each for its own length, so oversleeping does not add up; after
// a pause the deadline starts again from now.
#include <chrono>
#include <cstddef>

namespace speaker {

class Pacer {
public:
    void wait(std::size_t samples, int rate);

private:
    std::chrono::steady_clock::time_point playedUntil_{};
};

}  // namespace speaker
