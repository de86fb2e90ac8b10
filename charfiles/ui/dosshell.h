#pragma once
// DOS Shell: the screen is handed back to the terminal, "Type EXIT to return..." is
// written, the command interpreter runs until it ends, and the screen is taken back and
// redrawn.
#include <iosfwd>
#include <string>

#include "platform/tv/program.h"

namespace charfiles {

// Runs the interpreter chosen from $COMSPEC and $SHELL, writing to standard output.
void DOSSHELL(tv::TProgram& app);
// Runs program, writing the notice to out. An interpreter that cannot be started is
// reported in an error box once the screen is back.
void DOSSHELL(tv::TProgram& app, const std::string& program, std::ostream& out);

}  // namespace charfiles
