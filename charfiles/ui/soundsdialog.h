#pragma once
// Options > Sounds: the three sound switches.
#include <memory>

#include "charfiles/settings.h"
#include "platform/tv/dialog.h"
#include "platform/tv/program.h"
#include "tracker/state.h"

namespace charfiles {

// "Sound Setup", centred: the check boxes of SOUNDFLAGS, which are its data record.
std::unique_ptr<tv::TDialog> makeSoundsDialog();

// Runs the dialog on the state's switches; on Ok takes them and rewrites "VORN.CFG",
// ignoring a write error. Cancel changes nothing.
void SOUNDS(tv::TProgram& app, tracker::TTRACKERSTATE& state, SettingsFiles& files);

}  // namespace charfiles
