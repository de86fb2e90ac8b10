#pragma once
// The whole text screen for a part that writes it directly: the application's views
// stop drawing, the part writes into the screen buffer and waits for keys on the
// display, and afterwards the application is redrawn.
#include <functional>

#include "charfiles/scrpak.h"
#include "platform/tv/program.h"

namespace charfiles {

void SHOWTEXTSCREEN(tv::TProgram& app, const std::function<void(TTEXTSCREEN&)>& part);

}  // namespace charfiles
