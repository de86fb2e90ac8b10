#pragma once
// Options > Preferences: the "Set Prefs" dialog over SYSFLAGS (three check boxes, the
// Sounds, Password Protect and Auto Send Dice bits, and the COM1 / COM2 radio buttons).
#include <memory>
#include <optional>

#include "platform/tv/dialog.h"
#include "platform/tv/program.h"
#include "remote/config.h"

namespace remote {

// 40 by 15 at desktop column 23, line 5, the focus on the check boxes.
std::unique_ptr<tv::TDialog> makeSetPrefsDialog();

// Runs the dialog on settings: the values chosen, or none when it is cancelled.
std::optional<SYS> SETPREFS(tv::TProgram& app, const SYS& settings);

}  // namespace remote
