#pragma once
// Where the speaker's samples go: mono signed 16-bit at a fixed rate. play() returns
// once the samples have been taken at their real pace (a device or a timed wait) or,
// for a file, as soon as they are stored.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace speaker {

class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual int sampleRate() const = 0;
    virtual void play(std::span<const std::int16_t> samples) = 0;
};

// The samples as little-endian bytes, the layout the audio device and WAV files take.
inline std::vector<std::uint8_t> littleEndianBytes(std::span<const std::int16_t> samples) {
    std::vector<std::uint8_t> bytes(samples.size() * 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto v = static_cast<std::uint16_t>(samples[i]);
        bytes[i * 2] = static_cast<std::uint8_t>(v & 0xff);
        bytes[i * 2 + 1] = static_cast<std::uint8_t>(v >> 8);
    }
    return bytes;
}

}  // namespace speaker
