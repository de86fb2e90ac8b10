/*
 * Renders a square wave in step with delays: sound and noSound only set the frequency, and delay
 * makes the samples and hands them to the sink.
 */
#include "platform/speaker/speaker.h"

namespace speaker {

namespace {
// A quarter of full scale: loud enough to hear, far from clipping any mixer.
constexpr std::int16_t kAmplitude = 8192;
}  // namespace

Speaker::Speaker(std::unique_ptr<AudioSink> sink) : sink_(std::move(sink)) {}

void Speaker::sound(unsigned hz) { hz_ = hz; }

void Speaker::noSound() { hz_ = 0; }

void Speaker::delay(unsigned ms) {
    const auto rate = static_cast<std::uint64_t>(sink_->sampleRate());
    elapsedMs_ += ms;
    // At 22050 Hz the totals after 1, 2 and 20 ms are 22, 44 and 441.
    std::uint64_t target = elapsedMs_ * rate / 1000;
    buffer_.assign(static_cast<std::size_t>(target - samplesOut_), 0);
    samplesOut_ = target;
    if (hz_ != 0) {
        const double step = static_cast<double>(hz_) / static_cast<double>(rate);
        for (auto& sample : buffer_) {
            sample = phase_ < 0.5 ? kAmplitude : static_cast<std::int16_t>(-kAmplitude);
            phase_ += step;
            // Keeps the fraction only, even when a step exceeds a whole period.
            phase_ -= static_cast<double>(static_cast<std::uint64_t>(phase_));
        }
    }
    if (!buffer_.empty()) sink_->play(buffer_);
}

}  // namespace speaker
