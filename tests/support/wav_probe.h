#pragma once
// Reads back a mono 16-bit WAV file written by the speaker's WAV sink and measures the
// square wave in it, so sound tests can check lengths and frequencies.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testing_support {

struct WavData {
    int rate = 0;
    std::vector<std::int16_t> samples;

    double ms(std::size_t sampleCount) const { return 1000.0 * sampleCount / rate; }
    std::size_t sampleAt(double ms) const { return static_cast<std::size_t>(ms * rate / 1000.0); }

    // The wave's frequency between fromMs and toMs: rising zero crossings counted and
    // timed from the first to the last one in the window. 0 when fewer than two.
    double frequency(double fromMs, double toMs) const {
        std::size_t first = 0, last = 0, edges = 0;
        for (std::size_t i = std::max<std::size_t>(sampleAt(fromMs), 1);
             i < sampleAt(toMs) && i < samples.size(); ++i) {
            if (samples[i - 1] <= 0 && samples[i] > 0) {
                if (edges++ == 0) first = i;
                last = i;
            }
        }
        if (edges < 2) return 0;
        return static_cast<double>(edges - 1) * rate / static_cast<double>(last - first);
    }

    bool silent(double fromMs, double toMs) const {
        for (std::size_t i = sampleAt(fromMs); i < sampleAt(toMs) && i < samples.size(); ++i)
            if (samples[i] != 0) return false;
        return true;
    }
};

// The samples of the file; rate 0 and no samples when it is not such a WAV file or its
// header does not agree with its length.
inline WavData readWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> b{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto u32 = [&](std::size_t at) {
        return static_cast<std::uint32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
    };
    WavData wav;
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" || u32(40) != b.size() - 44 ||
        u32(4) != b.size() - 8 || b[22] != 1 || b[34] != 16)
        return wav;
    wav.rate = static_cast<int>(u32(24));
    for (std::size_t at = 44; at + 1 < b.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(b[at] | b[at + 1] << 8));
    return wav;
}

}  // namespace testing_support
