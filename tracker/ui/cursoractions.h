#pragma once
// What the character list windows use: the tracker's state and sequencer, the desktop
// broadcaster, and the application's dialogs for the character under a list's cursor.
#include "tracker/ports.h"
#include "tracker/sequencer.h"
#include "tracker/state.h"

namespace tracker {

// Dialogs on a character given by its combat roster index. The windows call flag and
// profile only for a character (c != -1); Check Hit runs also without one (c == -1).
class TCURSORACTIONS {
public:
    virtual ~TCURSORACTIONS() = default;
    virtual void flagCharacter(int c) = 0;  // the Flag Character dialog
    virtual void showProfile(int c) = 0;    // the extended profile
    virtual void checkHit(int c) = 0;       // Check Hit with c as the attacker
};

// Everything here is owned by the application and outlives the windows.
struct TLISTCONTEXT {
    TTRACKERSTATE& state;
    TSEQUENCER& sequencer;
    TBroadcaster& desktop;
    TCURSORACTIONS& actions;
};

}  // namespace tracker
