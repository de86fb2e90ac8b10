#pragma once
// The remote terminal on the headless display for the application tests: its working
// directory a scratch directory (RMVORN.CFG, chat files), sounds into a WAV file there,
// every die a 3, a fixed clock. Its serial line is `line` on COM1 (a tty path or a TCP
// description), or none at all.
#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "link/async.h"
#include "link/protocol.h"
#include "platform/dos/clock.h"
#include "platform/speaker/speaker.h"
#include "platform/speaker/wav_sink.h"
#include "platform/tv/headless_display.h"
#include "platform/uart/machine.h"
#include "remote/ui/testapp.h"
#include "support/headless_program.h"
#include "support/threes_dice.h"

namespace remote_test {

using testing_support::ThreesDice;

inline uart::TLineFactory lineFor(const std::string& line) {
    if (line.empty()) return [](int) { return std::unique_ptr<uart::THostLine>(); };
    return uart::describedLine(1, line);
}

class RemoteApp : public testing_support::HeadlessProgram {
public:
    // The program is built by the first start(), so a test can put files into the
    // working directory or change programDir first.
    explicit RemoteApp(const std::string& line = "") : RemoteApp(lineFor(line)) {}
    // With COM1 (or any port) as comLines makes it: an in-memory cable's end.
    explicit RemoteApp(uart::TLineFactory comLines)
        : speaker(speaker::WavSink::create(dir.file("sound.wav"))), machine(std::move(comLines)), driver(machine), link(driver) {
        machine.setReceiveHook([this] { display.wake(); });
    }
    ~RemoteApp() override {
        app.reset();
        link.CLOSEATEXIT();
    }

    // Shows the About box and runs until the queue is empty. With closeAbout the About
    // box is answered with Enter first.
    void start(bool closeAbout = true) {
        app = std::make_unique<remote::TTESTAPP>(
            display, remote::TREMOTESERVICES{speaker, dice, clock, link, dir.path(), programDir, 1 << 20, handshakePause});
        if (closeAbout) display.pushKey(tv::kbEnter);
        untilStarved([&] { app->run(); });
    }
    bool enabled(remote::Command c) const { return app->commandEnabled(c); }

    // For input from another thread (the serial line): each wait sleeps a little, so
    // the loop runs until nothing has come for a while.
    void waitForLine() {
        display.setLongestWait(20);
        display.setStarvationLimit(5);
    }
    // Runs the loop until done() holds, or gives up after about ten seconds.
    template <class Done>
    bool settleUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            settle();
            if (done()) return true;
            if (std::chrono::steady_clock::now() > deadline) return false;
        }
    }

    speaker::Speaker speaker;
    ThreesDice dice;
    dos::FixedClock clock;
    uart::TMachine machine;
    comlink::TASYNC driver;
    comlink::TLINK link;
    std::string programDir = VORN_BIN_DIR;  // where REMHLP.HLP is looked for
    comlink::THandshakePause handshakePause;  // empty: the handshake's own short sleeps
    std::unique_ptr<remote::TTESTAPP> app;

private:
    void execute() override { app->execute(); }
};

}  // namespace remote_test
