#pragma once
// The tracker's menu bar and status line, built from the full screen extent.
#include <cstdint>
#include <memory>

#include "platform/tv/commands.h"
#include "platform/tv/geometry.h"
#include "platform/tv/menubar.h"
#include "platform/tv/statusline.h"

namespace tracker {

// The top line: ≡, File, Characters, Group, Link, Options and Help with every entry,
// key text, key, command and help context.
std::unique_ptr<tv::TMenuBar> INITMENUBAR(tv::TRect r);

// The bottom line: F1 Help .. F10 Reset shown, and the keys-only bindings for closing
// and zooming a window and for the commands on the cursor character.
std::unique_ptr<tv::TStatusLine> INITSTATUSLINE(tv::TRect r);

// The help context of the menu entry that gives `command`, searched through the
// submenus; no context when no entry gives it.
std::uint16_t menuHelpContext(const tv::TMenu& menu, tv::Command command);

}  // namespace tracker
