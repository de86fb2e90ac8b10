#pragma once
// The tracker on the headless display for the application tests: settings files in a
// scratch directory, sounds into a WAV file there, every die a 3 unless a test queues
// others, a fixed clock.
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "dice/random.h"
#include "platform/dos/clock.h"
#include "platform/speaker/speaker.h"
#include "platform/speaker/wav_sink.h"
#include "platform/tv/headless_display.h"
#include "platform/uart/host_line.h"
#include "support/scratch_dir.h"
#include "support/tracker_start.h"
#include "tracker/ui/testapp.h"

namespace tracker_test {

class ThreesDice final : public dice::DiceSource {
public:
    int die() override {
        ++drawn;
        if (queued.empty()) return 3;
        const int d = queued.front();
        queued.pop_front();
        return d;
    }
    std::deque<int> queued;  // the next dice, in the order they are drawn
    int drawn = 0;           // dice drawn so far
};

class TrackerApp {
public:
    TrackerApp() : TrackerApp(uart::TLineFactory{}) {}
    // With the serial ports on comLines (empty: none). Each pass of the connect wait
    // sleeps a millisecond and moves the clock on by handshakeStep, so a wait that gets
    // no answer ends.
    explicit TrackerApp(uart::TLineFactory comLines)
        : speaker(speaker::WavSink::create(dir.file("sound.wav"))),
          app(std::make_unique<tracker::TTESTAPP>(
              display, tracker::TTRACKERSERVICES{speaker, dice, clock, dir.path(), dir.path(),
                                                 comLines ? std::move(comLines) : noPorts(),
                                                 [this] { handshakePass(); }})) {}

    // The first run, with the About box (answered with Enter when closeAbout is set).
    void start(bool closeAbout = true) { testing_support::startTracker(display, *app, closeAbout); }
    // Runs the event loop on what has been queued since.
    void settle() {
        settle([&] { app->execute(); });
    }
    void keys(const std::vector<tv::KeyCode>& codes) {
        for (tv::KeyCode k : codes) display.pushKey(k);
        settle();
    }
    void type(const std::string& text) {
        display.pushText(text);
        settle();
    }

    std::string row(int y) const { return display.row(y); }
    // The whole screen, for failure messages.
    std::string screen() const {
        std::string s;
        for (int y = 0; y < 25; ++y) s += display.row(y) + "\n";
        return s;
    }
    bool onScreen(const std::string& text) const { return screen().find(text) != std::string::npos; }

    testing_support::ScratchDir dir;
    tv::THeadlessDisplay display;
    speaker::Speaker speaker;
    ThreesDice dice;
    dos::FixedClock clock;
    std::chrono::milliseconds handshakeStep{10};
    std::optional<std::string> firstWaitScreen;  // the screen at the connect wait's first pass
    std::unique_ptr<tracker::TTESTAPP> app;

private:
    static uart::TLineFactory noPorts() {
        return [](int) { return std::unique_ptr<uart::THostLine>(); };
    }
    void handshakePass() {
        if (!firstWaitScreen) firstWaitScreen = screen();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        dos::TimeOfDay t = clock.now();
        const long ms = ((t.hour * 60L + t.minute) * 60 + t.second) * 1000 + t.hundredths * 10 + handshakeStep.count();
        const long dayMs = ms % (24L * 60 * 60 * 1000);
        t = {static_cast<int>(dayMs / 3600000), static_cast<int>(dayMs / 60000 % 60),
             static_cast<int>(dayMs / 1000 % 60), static_cast<int>(dayMs / 10 % 100)};
        clock.set(t);
    }

    template <class Body>
    void settle(Body body) {
        try {
            body();
        } catch (const tv::THeadlessStarved&) {
            // The queue ran dry: the program waits for input, as a user would see it.
        }
    }
};

}  // namespace tracker_test
