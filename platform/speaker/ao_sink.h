#pragma once
// The machine's audio output through libao's default driver. The device buffers ahead,
// so play() also waits in real time: the program is held for a sound's length as it
// would be by the PC speaker. libao keeps process-wide state, so at most one AoSink may
// exist at a time.
#include <memory>

#include "platform/speaker/audio_sink.h"
#include "platform/speaker/pacer.h"

struct ao_device;

namespace speaker {

class AoSink : public AudioSink {
public:
    // Opens the default live driver, with stderr silenced meanwhile (the drivers print
    // their complaints there when no sound card exists). nullptr when none opens, or when
    // the only driver is one that neither plays nor waits.
    static std::unique_ptr<AoSink> open(int rate = 22050);
    ~AoSink() override;
    AoSink(const AoSink&) = delete;
    AoSink& operator=(const AoSink&) = delete;

    int sampleRate() const override { return rate_; }
    void play(std::span<const std::int16_t> samples) override;

private:
    AoSink(ao_device* device, int rate) : device_(device), rate_(rate) {}

    ao_device* device_;
    int rate_;
    Pacer pacer_;
};

}  // namespace speaker
