#pragma once
// The PC speaker: sound(hz) switches a square-wave tone on, noSound() switches it off,
// and delay(ms) waits ms milliseconds while whatever is on plays. The wave's phase runs
// on across frequency changes, so a sweep of 1-ms steps is one continuous tone.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/speaker/audio_sink.h"

namespace speaker {

class Speaker {
public:
    // The speaker owns its sink for its whole life.
    explicit Speaker(std::unique_ptr<AudioSink> sink);

    void sound(unsigned hz);  // 0 is the same as noSound()
    void noSound();
    void delay(unsigned ms);

    unsigned frequency() const { return hz_; }

private:
    std::unique_ptr<AudioSink> sink_;
    unsigned hz_ = 0;
    double phase_ = 0.0;  // position within the current period, 0..1
    // Elapsed time and samples produced so far; each delay produces the samples that
    // bring the total up to the elapsed time, so 1-ms steps do not drift.
    std::uint64_t elapsedMs_ = 0;
    std::uint64_t samplesOut_ = 0;
    std::vector<std::int16_t> buffer_;
};

}  // namespace speaker
