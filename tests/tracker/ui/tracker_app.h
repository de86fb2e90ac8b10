#pragma once
// The tracker on the headless display for the application tests: settings files in its
// scratch directory, sounds into a WAV file there, every die a 3 unless a test queues
// others, a fixed clock.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/clock.h"
#include "platform/speaker/speaker.h"
#include "platform/speaker/wav_sink.h"
#include "platform/tv/headless_display.h"
#include "platform/uart/host_line.h"
#include "support/headless_program.h"
#include "support/threes_dice.h"
#include "support/tracker_start.h"
#include "tracker/ui/testapp.h"

namespace tracker_test {

using testing_support::ThreesDice;

class TrackerApp : public testing_support::HeadlessProgram {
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
    void execute() override { app->execute(); }
};

}  // namespace tracker_test
