/*
 * Finds the help file's path and runs the help window modally, with the caller's flag guarding
 * against a second window.
 */
#include "common/ui/help.h"

#include <memory>
#include <utility>

#include "platform/dos/names.h"
#include "platform/dos/paths.h"
#include "platform/tv/helpviewer.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/scopedvalue.h"

namespace common {

namespace {

// Wide enough for the help texts' 60-column lines.
const tv::TRect helpBounds(0, 0, 64, 20);

}  // namespace

std::string CALCHELPNAME(std::string_view programDir, std::string_view fileName) {
    // No match becomes an empty path, which SHOWHELP treats like a file that fails to open.
    return dos::findExisting(dos::joinPath(programDir, fileName)).value_or("");
}

void SHOWHELP(tv::TProgram& app, bool& helpOpen, const std::string& path, std::uint16_t helpCtx,
              tv::TEvent& event) {
    if (helpOpen) return;
    // Stays set while execView runs, so a nested call returns above; leaving the function by any
    // path restores it.
    const tv::TScopedValue<bool> helpInUse(helpOpen, true);
    auto help = path.empty() ? tv::HelpFileResult{} : tv::HelpFile::open(path);
    if (!help.file) {
        tv::messageBox(app, "Could not open help file.", tv::mfError | tv::mfOKButton);
    } else if (auto window = app.validView(std::make_unique<tv::THelpWindow>(helpBounds, std::move(*help.file), helpCtx))) {
        window->options |= tv::ofCentered;
        app.execView(*window);
    }
    app.clearEvent(event);
}

}  // namespace common
