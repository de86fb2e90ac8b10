/*
 * Puts dialogs in front of the roster's open and clear commands. Opening runs from the chosen path
 * through the roster, which calls back for permission to create a file, to an outcome that is
 * reported here and then returned to the caller.
 */
#include "charfiles/ui/filecommands.h"

#include <memory>

#include "platform/tv/filedialog.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/statictext.h"

namespace charfiles {

std::optional<std::string> CHOOSEFILE(tv::TProgram& app, tv::THistoryLists& histories, std::string_view wildcard,
                                      std::string_view title) {
    auto dialog = std::make_unique<tv::TFileDialog>(std::string(wildcard), std::string(title), "~N~ame",
                                                    tv::fdOpenButton | tv::fdHelpButton, OPENHISTORY, histories);
    // The record goes in holding the wildcard and comes back holding the chosen path, so one field
    // serves both ways.
    tv::TDataRecord record{std::string(wildcard)};
    if (app.executeDialog(std::move(dialog), &record) == tv::cmCancel) return std::nullopt;
    std::size_t pos = 0;
    return tv::readField<std::string>(record, pos);
}

void OPEN(tv::TProgram& app, tv::THistoryLists& histories, TROSTERCOMMANDS& roster) {
    if (const auto path = CHOOSEFILE(app, histories, "*.CHR")) OPENCHARFILE(app, roster, *path);
}

OpenOutcome OPENCHARFILE(tv::TProgram& app, TROSTERCOMMANDS& roster, const std::string& path) {
    // The roster calls this when it needs leave to create a file; No, Cancel and a closed box all
    // count as refusal.
    const OpenOutcome outcome = roster.OPENFILE(path, [&app] {
        return tv::messageBoxRect(app, tv::TRect(10, 5, 50, 12), "Do you want to create a new character file?",
                                  tv::mfConfirmation | tv::mfYesNoCancel) == tv::cmYes;
    });
    // Outcomes other than the three tested here show no box; the caller learns of them from the
    // return value.
    if (outcome == OpenOutcome::obsolete) {
        tv::messageBoxRect(app, tv::TRect(20, 5, 60, 15), tv::centerMark + std::string(OBSOLETEMESSAGE),
                           tv::mfError | tv::mfOKButton);
    } else if (outcome == OpenOutcome::cannotOpen || outcome == OpenOutcome::cannotCreate) {
        const std::string what = outcome == OpenOutcome::cannotOpen ? "Cannot open the character file."
                                                                    : "Cannot create the character file.";
        tv::messageBox(app, what + "\n" + roster.openError(), tv::mfError | tv::mfOKButton);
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
