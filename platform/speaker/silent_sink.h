#pragma once
// No audio device: the samples are dropped but take their time, so the program waits
// for a sound exactly as long as it would hear it.
#include <chrono>

#include "platform/speaker/audio_sink.h"

namespace speaker {

class SilentSink : public AudioSink {
public:
    explicit SilentSink(int rate = 22050) : rate_(rate) {}
    int sampleRate() const override { return rate_; }
    void play(std::span<const std::int16_t> samples) override;

private:
    int rate_;
    // When the samples played so far would end. Consecutive short plays sleep to this
    // deadline rather than for their own length, so oversleeping does not add up.
    std::chrono::steady_clock::time_point playedUntil_{};
};

}  // namespace speaker
