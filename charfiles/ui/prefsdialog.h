#pragma once
// Options > Preferences (Alt+P): the preference switches and the link port.
#include <memory>

#include "charfiles/settings.h"
#include "platform/tv/dialog.h"
#include "platform/tv/program.h"
#include "tracker/state.h"

namespace charfiles {

// "Set Preferences", centred: the four switches of PREFFLAGS and the port radio buttons.
// Its data record is PREFFLAGS followed by LINKPORT.
std::unique_ptr<tv::TDialog> makePreferencesDialog();

// Runs the dialog on the state's values; on Ok takes them and rewrites "VORN.CFG"
// (a write error stops the program with dos::RuntimeError). Cancel changes nothing.
void PREFERENCES(tv::TProgram& app, tracker::TTRACKERSTATE& state, SettingsFiles& files);

}  // namespace charfiles
