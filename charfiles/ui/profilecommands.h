#pragma once
// Show profile ("E~x~tended...", Alt+X, Ctrl+D on a list's cursor character) and Edit
// Ext for a character of the combat roster: the messages, the graphic screen where
// graphics is available, the text screen elsewhere, and the Edit dialog.
#include <cstdint>

#include "charfiles/charfile.h"
#include "platform/bgi/graphics.h"
#include "platform/tv/program.h"
#include "tracker/character.h"

namespace charfiles {

// The tracker's graphics settings, owned by the application: the driver and mode to
// start, whether graphics is available (cleared for the rest of the run when graphics
// cannot be started), and the graphics system to start them on.
struct TPROFILEGRAPHICS {
    std::int16_t& GRAPHDRIVER;
    std::int16_t& GRAPHMODE;
    bool& GRAPHICSAVAILABLE;
    const bgi::TGraphicsSystem& system;
};

void SHOWPROFILE(tv::TProgram& app, const tracker::TCHARACTER& character, TPROFILEGRAPHICS graphics);
// current is the current character file, which takes the new CHARKEY when it is the
// character's own file.
void EDITPROFILE(tv::TProgram& app, tracker::TCHARACTER& character, CharFile& current);

}  // namespace charfiles
