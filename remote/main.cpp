// REMVORN: the players' remote terminal.
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/commandline.h"
#include "common/product.h"
#include "dice/random.h"
#include "link/async.h"
#include "link/protocol.h"
#include "platform/dos/clock.h"
#include "platform/dos/memory.h"
#include "platform/dos/paths.h"
#include "platform/dos/sizelimit.h"
#include "platform/speaker/sink_select.h"
#include "platform/speaker/speaker.h"
#include "platform/tv/terminal_display.h"
#include "platform/uart/machine.h"
#include "remote/ui/testapp.h"

namespace {

// The chat editor's share of the free memory: what lies beyond HEAPSIZE paragraphs.
std::size_t editorPoolBytes() {
    constexpr std::size_t paragraph = 16;
    const std::size_t free = dos::freeMemoryBytes() / paragraph;
    return free > remote::HEAPSIZE ? (free - remote::HEAPSIZE) * paragraph : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto answer = common::standardAnswer(std::vector<std::string>(argv + 1, argv + argc),
                                                   {"REMVORN", "the players' remote terminal", false})) {
        std::cout << *answer;
        return 0;
    }
    // A write beyond a file-size limit fails like a full disk instead of ending the program.
    dos::failWritesBeyondTheSizeLimit();
    // The audio device is probed before the screen is taken, so nothing it reports
    // lands on the screen.
    speaker::Speaker speaker(speaker::openSinkFromEnvironment(common::SOUNDVARIABLE));
    const uart::TLineProblemsReport lineProblems("REMVORN", std::cerr);
    std::unique_ptr<tv::TDisplay> display;
    try {
        display = tv::makeTerminalDisplay();
    } catch (const std::runtime_error& e) {
        std::cerr << "REMVORN: " << e.what() << '\n';
        return 1;
    }
    dice::TimeSeededDice dice;
    dos::LocalClock clock;
    // The serial ports (VORN_COMn or /dev/ttyS<n-1>); a received byte wakes the loop.
    uart::TMachine machine(uart::linesFromEnvironment(lineProblems.problems()));
    machine.setReceiveHook([&display] { display->wake(); });
    comlink::TASYNC driver(machine);
    comlink::TLINK link(driver);
    remote::TTESTAPP app(*display, {speaker, dice, clock, link, dos::currentDirectory(), dos::programDirectory(),
                                    editorPoolBytes()});
    app.run();
    app.DONE();
    return 0;
}
