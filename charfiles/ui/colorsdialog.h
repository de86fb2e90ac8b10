#pragma once
// Options > Colors: the colour selection dialog over the tracker's colour items, whose
// choice is kept in "COLORS.CFG".
#include "charfiles/settings.h"
#include "platform/tv/program.h"

namespace charfiles {

// Runs the dialog on a copy of the application palette. On Ok the edited palette
// becomes the application palette, the screen is redrawn and "COLORS.CFG" is
// rewritten (an error stops the program with dos::RuntimeError). Cancel changes nothing.
void COLORS(tv::TProgram& app, SettingsFiles& files);

}  // namespace charfiles
