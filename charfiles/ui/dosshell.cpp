/*
 * Runs a command interpreter between giving up the screen and taking it back. The notice needs the
 * suspended screen, and an error box needs the restored one.
 */
#include "charfiles/ui/dosshell.h"

#include <iostream>

#include "platform/dos/shell.h"
#include "platform/tv/msgbox.h"

namespace charfiles {

void DOSSHELL(tv::TProgram& app) { DOSSHELL(app, dos::commandInterpreter(), std::cout); }

void DOSSHELL(tv::TProgram& app, const std::string& program, std::ostream& out) {
    app.suspend();
    // endl flushes the notice before the child program starts writing.
    out << "Type EXIT to return..." << std::endl;
    const auto ran = dos::runProgram(program);
    app.resume();
    if (ran.error)
        tv::messageBox(app, "Could not run " + program + ": " + ran.error.message, tv::mfError | tv::mfOKButton);
}

}  // namespace charfiles
