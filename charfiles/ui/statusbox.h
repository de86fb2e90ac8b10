#pragma once
// The System Status box: the current file, its character count, the characters in
// combat and the link.
#include "charfiles/rostercommands.h"
#include "platform/tv/program.h"

namespace charfiles {

void STATUS(tv::TProgram& app, const TROSTERCOMMANDS& roster);

}  // namespace charfiles
