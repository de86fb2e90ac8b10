#pragma once
// Hot keys of controls: "~N~ame" answers Alt+N always, and the plain N where the
// control allows it (typically when the focused control has not taken the letter).
#include "platform/tv/event.h"

namespace tv {

// True when event (a key-down) is the hot key hot (an upper-case letter or digit, 0 for
// none): its Alt code, or with plainToo the letter itself in either case.
bool isHotKey(const TEvent& event, char hot, bool plainToo);

}  // namespace tv
