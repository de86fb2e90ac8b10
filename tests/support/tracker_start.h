#pragma once
// The tracker's first run on the headless display, as every application test starts it.
#include "platform/tv/headless_display.h"
#include "platform/tv/keys.h"
#include "tracker/ui/testapp.h"

namespace testing_support {

// Draws everything and shows the About box, answered with Enter when closeAbout is set;
// the loop then runs until the queue is empty and the program waits for input that will
// not come (the screen stays as the last pass left it).
inline void startTracker(tv::THeadlessDisplay& display, tracker::TTESTAPP& app, bool closeAbout = true) {
    if (closeAbout) display.pushKey(tv::kbEnter);
    try {
        app.run();
    } catch (const tv::THeadlessStarved&) {
    }
}

}  // namespace testing_support
