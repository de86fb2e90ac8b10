#pragma once
// Opening a character file and Clear All over the program's message boxes.
#include <string>

#include "charfiles/rostercommands.h"
#include "platform/tv/program.h"

namespace charfiles {

// Opens the character file at path, asking whether to create it when it cannot be
// opened, and reporting a file of the obsolete format.
OpenOutcome OPENCHARFILE(tv::TProgram& app, TROSTERCOMMANDS& roster, const std::string& path);
// Clear All, after its question: No keeps everything; Yes, or closing the box, clears.
void CLEARALL(tv::TProgram& app, TROSTERCOMMANDS& roster);

}  // namespace charfiles
