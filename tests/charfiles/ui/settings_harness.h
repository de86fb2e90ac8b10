#pragma once
// A headless program with a tracker state and its settings files in a scratch
// directory, for running the settings dialogs from queued keys.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "charfiles/settings.h"
#include "platform/speaker/audio_sink.h"
#include "platform/tv/headless_display.h"
#include "platform/tv/program.h"
#include "support/scratch_dir.h"
#include "tracker/state.h"

namespace settingstest {

using Bytes = std::vector<unsigned char>;

// Word w of a "VORN.CFG" image.
inline int word(const Bytes& b, std::size_t w) { return b[2 * w] | b[2 * w + 1] << 8; }

// The text at column x of a screen row.
inline std::string textAt(const std::string& row, int x, std::size_t n) { return row.substr(x, n); }

// Counts the samples a speaker plays, without waiting for them.
class CountingSink : public speaker::AudioSink {
public:
    static constexpr int rate = 8000;
    explicit CountingSink(long& samples) : samples_(samples) {}
    int sampleRate() const override { return rate; }
    void play(std::span<const std::int16_t> s) override { samples_ += static_cast<long>(s.size()); }

private:
    long& samples_;
};

struct Harness {
    Harness() { files.load(dir.path(), app.getPalette().bytes(), state); }
    ~Harness() { files.close(); }

    // The screen with view inserted into the desktop (which then owns it).
    template <class V>
    V* show(std::unique_ptr<V> view) {
        V* raw = app.deskTop->insert(std::move(view));
        app.flushScreen();
        return raw;
    }
    std::string row(int y) const { return display.row(y); }

    testing_support::ScratchDir dir;
    tv::THeadlessDisplay display;
    tv::TProgram app{display};
    tracker::TTRACKERSTATE state;
    charfiles::SettingsFiles files;
};

}  // namespace settingstest
