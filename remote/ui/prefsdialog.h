#pragma once
// Options > Preferences: the "Set Prefs" dialog over SYSFLAGS (three check boxes, the
// Sounds, Password Protect and Auto Send Dice bits, and the COM1 / COM2 radio buttons).
#include <memory>

#include "platform/tv/dialog.h"
#include "platform/tv/program.h"
#include "remote/config.h"

namespace remote {

// 40 by 15 at desktop column 23, line 5, the focus on the check boxes.
std::unique_ptr<tv::TDialog> makeSetPrefsDialog();

// Runs the dialog on settings; unless it is cancelled, settings take its values and
// are written back to the file at once (a failed write is not reported: the values in
// memory stay in force).
void SETPREFS(tv::TProgram& app, SYS& settings, CONFIGFILETYPE& file);

}  // namespace remote
