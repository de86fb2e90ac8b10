#pragma once
// Runs a command of a headless program on the keys queued for it.
#include "platform/tv/headless_display.h"

namespace testing_support {

// True when the command returned; false when it was still waiting for input once the
// queued keys ran out (its screen is then the last one flushed).
template <class F>
bool runQueued(F&& command) {
    try {
        command();
        return true;
    } catch (const tv::THeadlessStarved&) {
        return false;
    }
}

}  // namespace testing_support
