#pragma once
// The remote terminal's menu bar and status line, built from the full screen extent.
#include <memory>

#include "platform/tv/geometry.h"
#include "platform/tv/menubar.h"
#include "platform/tv/statusline.h"

namespace remote {

// The top line: ≡, File, Player, Link, Options and Help.
std::unique_ptr<tv::TMenuBar> INITMENUBAR(tv::TRect r);

// The bottom line: F1 Help .. Alt-Q Quit shown, the hidden Ctrl+F3 that closes a window
// (how the peer's closing chat closes this side's chat) and the hidden Alt+P for Set
// Prefs.
std::unique_ptr<tv::TStatusLine> INITSTATUSLINE(tv::TRect r);

}  // namespace remote
