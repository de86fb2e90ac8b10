#pragma once
// Running a dialog modally in the headless test program.
#include <memory>

#include "tv_fixture.h"

namespace tvtest {

// Stands for "the dialog was still waiting when the queued input ran out".
constexpr tv::Command starved = 0xFFFF;

// Runs dialog on the desktop with rec (loaded first, read back unless cancelled) and
// returns the command that ended it, or starved.
inline tv::Command runDialog(App& app, std::unique_ptr<tv::TView> dialog, tv::TDataRecord& rec) {
    try {
        return app.program.executeDialog(std::move(dialog), &rec);
    } catch (const tv::THeadlessStarved&) {
        return starved;
    }
}

}  // namespace tvtest
