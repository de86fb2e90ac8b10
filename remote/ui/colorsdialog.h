#pragma once
// Options > Colors: the view layer's colour selection dialog over the application
// palette. The colours chosen last until the program ends; they are not saved.
#include <vector>

#include "common/ui/colorgroups.h"
#include "platform/tv/colorsel.h"
#include "platform/tv/program.h"

namespace remote {

// Desktop, Menus, Dialogs/Calc and Viewer with their items' palette entries, as the
// tracker offers them.
using common::colorGroups;

// Runs the dialog on the current palette; unless cancelled its palette replaces the
// application's and the screen is redrawn.
void COLORS(tv::TProgram& app);

}  // namespace remote
