#pragma once
// Writes the samples to a WAV file (mono, 16-bit PCM) without waiting, so tests run at
// full speed and can read back exactly what was played. The header is brought up to
// date after every write, so the file is complete whenever the program stops.
#include <memory>
#include <string>

#include "platform/speaker/audio_sink.h"

namespace speaker {

class WavSink : public AudioSink {
public:
    static constexpr int kDefaultRate = 22050;

    // The sink, or nullptr when the file cannot be created.
    static std::unique_ptr<WavSink> create(const std::string& path, int rate = kDefaultRate);
    ~WavSink() override;
    WavSink(const WavSink&) = delete;
    WavSink& operator=(const WavSink&) = delete;

    int sampleRate() const override { return rate_; }
    void play(std::span<const std::int16_t> samples) override;

private:
    WavSink(int fd, int rate);
    void writeHeader();

    int fd_;
    int rate_;
    std::uint32_t dataBytes_ = 0;
};

}  // namespace speaker
