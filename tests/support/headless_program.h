#pragma once
// A whole program on the headless display for the application tests: its scratch
// directory, the display, and the loop run on queued input until the queue runs dry
// (the display then reports starvation, which is how a test sees a program waiting for
// input). The program itself comes with the subclass, built after these members and
// destroyed before them.
#include <string>
#include <vector>

#include "platform/tv/headless_display.h"
#include "support/scratch_dir.h"

namespace testing_support {

class HeadlessProgram {
public:
    virtual ~HeadlessProgram() = default;

    // Runs the event loop on what has been queued since.
    void settle() {
        untilStarved([&] { execute(); });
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

    ScratchDir dir;
    tv::THeadlessDisplay display;

protected:
    // One run of the program's event loop.
    virtual void execute() = 0;

    template <class Body>
    static void untilStarved(Body body) {
        try {
            body();
        } catch (const tv::THeadlessStarved&) {
            // The queue ran dry: the program waits for input, as a user would see it.
        }
    }
};

}  // namespace testing_support
