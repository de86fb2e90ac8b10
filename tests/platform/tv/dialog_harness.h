#pragma once
// A program on the headless back end for running dialogs through queued keys.
#include <memory>
#include <string>

#include "platform/tv/headless_display.h"
#include "platform/tv/program.h"

namespace tv_test {

struct DialogHarness {
    tv::THeadlessDisplay display;
    tv::TProgram app{display};

    DialogHarness() { app.redraw(); }

    // Stands for "the dialog was still waiting when the queued input ran out".
    static constexpr tv::Command starved = 0xFFFF;

    // Runs dialog modally on the desktop with rec (loaded first, read back unless
    // cancelled) and returns the command that ended it.
    tv::Command run(std::unique_ptr<tv::TView> dialog, tv::TDataRecord& rec) {
        try {
            return app.executeDialog(std::move(dialog), &rec);
        } catch (const tv::THeadlessStarved&) {
            return starved;
        }
    }
    // The screen row as text, flushed first.
    std::string row(int y) {
        app.flushScreen();
        return display.row(y);
    }
};

}  // namespace tv_test
