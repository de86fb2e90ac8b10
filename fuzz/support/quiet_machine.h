#pragma once
// What a windowed program takes from the machine, for harnesses that run a whole one:
// a speaker whose sounds take no time (the program waits for none while it reads the
// link) and dice that always show 3.
#include <cstdint>
#include <span>

#include "dice/random.h"
#include "platform/speaker/audio_sink.h"

namespace fuzzing {

class QuietSink final : public speaker::AudioSink {
public:
    int sampleRate() const override { return 8000; }
    void play(std::span<const std::int16_t>) override {}
};

class ThreesDice final : public dice::DiceSource {
public:
    int die() override { return 3; }
};

}  // namespace fuzzing
