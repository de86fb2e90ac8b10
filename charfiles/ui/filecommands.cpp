#include "charfiles/ui/filecommands.h"

#include "platform/tv/msgbox.h"
#include "platform/tv/statictext.h"

namespace charfiles {

OpenOutcome OPENCHARFILE(tv::TProgram& app, TROSTERCOMMANDS& roster, const std::string& path) {
    const OpenOutcome outcome = roster.OPENFILE(path, [&app] {
        return tv::messageBoxRect(app, tv::TRect(10, 5, 50, 12), "Do you want to create a new character file?",
                                  tv::mfConfirmation | tv::mfYesNoCancel) == tv::cmYes;
    });
    if (outcome == OpenOutcome::obsolete) {
        tv::messageBoxRect(app, tv::TRect(20, 5, 60, 15), std::string(1, tv::centerMark) + "Obsolete File Format.",
                           tv::mfError | tv::mfOKButton);
    }
    return outcome;
}

void CLEARALL(tv::TProgram& app, TROSTERCOMMANDS& roster) {
    if (tv::messageBoxRect(app, tv::TRect(23, 6, 63, 15), "Clear all characters and close file?",
                           tv::mfConfirmation | tv::mfYesButton | tv::mfNoButton) == tv::cmNo)
        return;
    roster.CLEARALL();
}

}  // namespace charfiles
