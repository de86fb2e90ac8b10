/*
 * Opens the notepad, the calculator and the change-directory dialog when dispatch meets their
 * commands. The notepad becomes a desktop window, while the other two are handed to executeDialog.
 * Editor windows take their shared services from editors_, which the constructor fills in before
 * NOTEPAD can pass it on.
 */
#include "tracker/ui/toolcommands.h"

#include <memory>

#include "common/ui/editordialog.h"
#include "platform/dos/paths.h"
#include "platform/tv/calculator.h"
#include "platform/tv/chdirdialog.h"
#include "platform/tv/editwindow.h"
#include "tracker/ui/helpcontexts.h"

namespace tracker {

const tv::TRect EDITORBOUNDS(20, 3, 80, 20);

TTOOLCOMMANDS::TTOOLCOMMANDS(tv::TProgram& app, tv::THistoryLists& histories, tv::EditorPool& pool)
    : app_(app), histories_(histories) {
    editors_.editorDialog = common::EDITORDIALOG(app, histories);
    editors_.pool = &pool;
}

// True means the command was one of these three, even when NOTEPAD found no desktop and opened
// nothing.
bool TTOOLCOMMANDS::dispatch(Command command) {
    switch (command) {
    case CMNOTEPAD: NOTEPAD(); return true;
    case CMCALCULATOR: CALCULATOR(); return true;
    case CMCHDIR: CHDIR(); return true;
    default: return false;
    }
}

void TTOOLCOMMANDS::NOTEPAD() {
    if (!app_.deskTop) return;
    // The path follows the current directory, so after a change of directory the search below
    // passes over a notepad opened earlier and a second window opens on another file.
    const std::string path = dos::expandPath(dos::joinPath(dos::currentDirectory(), NOTEPADFILE));
    // Two editors on one file would each save over what the other wrote.
    tv::TView* open = app_.deskTop->firstThat([&](tv::TView* v) {
        const auto* w = dynamic_cast<const tv::TEditWindow*>(v);
        return w && w->editor && w->editor->fileName() == path;
    });
    if (open) {
        open->select();
        return;
    }
    auto window = std::make_unique<tv::TEditWindow>(EDITORBOUNDS, path, tv::wnNoNumber, editors_);
    window->setState(tv::sfShadow, false);
    window->helpCtx = HCNOTEPAD;
    app_.insertWindow(std::move(window));
}

void TTOOLCOMMANDS::CALCULATOR() {
    auto calculator = std::make_unique<tv::TCalculator>();
    calculator->helpCtx = HCCALCDIALOG;
    app_.executeDialog(std::move(calculator), nullptr);
}

void TTOOLCOMMANDS::CHDIR() {
    auto dialog = std::make_unique<tv::TChDirDialog>(CHDIRHISTORY, histories_);
    dialog->helpCtx = HCCHDIR;
    app_.executeDialog(std::move(dialog), nullptr);
}

}  // namespace tracker
