// VORN2_0B: the combat tracker.
#include <malloc.h>

#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/commandline.h"
#include "common/product.h"
#include "dice/random.h"
#include "platform/dos/clock.h"
#include "platform/dos/paths.h"
#include "platform/dos/runtime_error.h"
#include "platform/dos/sizelimit.h"
#include "platform/speaker/sink_select.h"
#include "platform/speaker/speaker.h"
#include "platform/tv/terminal_display.h"
#include "platform/uart/machine.h"
#include "tracker/ui/testapp.h"

namespace {

const common::TWindowedProgram program{"VORN2_0B", "the combat tracker", true};

int runTracker(speaker::Speaker& speaker, const uart::TLineProblemsReport& lineProblems) {
    std::unique_ptr<tv::TDisplay> display;
    try {
        display = tv::makeTerminalDisplay();
    } catch (const std::runtime_error& e) {
        std::cerr << "VORN2_0B: " << e.what() << '\n';
        return 1;
    }
    dice::TimeSeededDice dice;
    dos::LocalClock clock;
    // The application goes before the display, so the terminal is given back on every
    // way out of here, a run-time error included.
    tracker::TTESTAPP app(*display, {speaker, dice, clock, dos::settingsDirectory(common::SETTINGSDIRNAME),
                                     dos::programDirectory(),
                                     uart::linesFromEnvironment(lineProblems.problems())});
    app.run();
    app.DONE();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const auto answer = common::standardAnswer(std::vector<std::string>(argv + 1, argv + argc), program)) {
        std::cout << *answer;
        return 0;
    }
    dos::failWritesBeyondTheSizeLimit();
    // Every File > Open frees the roster and builds it again at once: the freed heap is
    // kept for it rather than handed back to the system and faulted in again page by page.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    // The audio device is probed before the screen is taken, so nothing it reports
    // lands on the screen.
    speaker::Speaker speaker(speaker::openSinkFromEnvironment(common::SOUNDVARIABLE));
    const uart::TLineProblemsReport lineProblems(std::string(program.name), std::cerr);
    dos::RuntimeErrorGuard guard;
    return guard.run([&] { return runTracker(speaker, lineProblems); });
}
