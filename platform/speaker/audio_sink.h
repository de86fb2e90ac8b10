#pragma once
// Where the speaker's samples go: mono signed 16-bit at a fixed rate. play() returns
// once the samples have been taken at their real pace (a device or a timed wait) or,
// for a file, as soon as they are stored.
#include <cstdint>
#include <span>

namespace speaker {

class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual int sampleRate() const = 0;
    virtual void play(std::span<const std::int16_t> samples) = 0;
};

}  // namespace speaker
