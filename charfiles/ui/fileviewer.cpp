/*
 * Shows a chosen file in a window that fills the desktop. The window reads the file while it is
 * being built, so its outcome can be checked before it is inserted.
 */
#include "charfiles/ui/fileviewer.h"

#include <memory>

#include "charfiles/ui/filecommands.h"
#include "platform/tv/cp437.h"
#include "platform/tv/msgbox.h"

namespace charfiles {

tv::TFileWindow* VIEWFILE(tv::TProgram& app, const std::string& path, std::size_t memoryBudget) {
    // Without a desktop there is nowhere to insert a window, and no box is shown.
    if (!app.deskTop) return nullptr;
    auto window = std::make_unique<tv::TFileWindow>(app.deskTop->getExtent(), path, tv::wnNoNumber, memoryBudget);
    if (window->viewer->outcome() == tv::TFileViewer::ReadOutcome::tooLarge) {
        tv::messageBox(app, "File " + tv::cp437::nameGlyphs(path) + " is too large to view.",
                       tv::mfError | tv::mfOKButton);
        // The window was not handed over, so returning destroys it.
        return nullptr;
    }
    auto* shown = app.insertWindow(std::move(window));
    if (!shown) tv::messageBox(app, "Cannot open file " + path + ".", tv::mfError | tv::mfOKButton);
    return shown;
}

void FILEVIEWER(tv::TProgram& app, tv::THistoryLists& histories) {
    if (const auto path = CHOOSEFILE(app, histories, "*.*")) VIEWFILE(app, *path);
}

}  // namespace charfiles
