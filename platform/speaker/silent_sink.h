#pragma once
// No audio device: the samples are dropped but take their time, so the program waits
// for a sound exactly as long as it would hear it.
#include "platform/speaker/audio_sink.h"
#include "platform/speaker/pacer.h"

namespace speaker {

class SilentSink : public AudioSink {
public:
    explicit SilentSink(int rate = 22050) : rate_(rate) {}
    int sampleRate() const override { return rate_; }
    void play(std::span<const std::int16_t> samples) override { pacer_.wait(samples.size(), rate_); }

private:
    int rate_;
    Pacer pacer_;
};

}  // namespace speaker
