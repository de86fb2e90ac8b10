/*
 * The dialog edits a copy of the palette bytes, so cancelling needs no undo.
 */
#include "remote/ui/colorsdialog.h"

#include <memory>
#include <string>

#include "remote/commands.h"

namespace remote {

void COLORS(tv::TProgram& app) {
    tv::TDataRecord data{app.getPalette().bytes()};
    auto dialog = std::make_unique<tv::TColorDialog>(app.getPalette(), colorGroups());
    dialog->helpCtx = HCOCCOLORSDBOX;
    if (app.executeDialog(std::move(dialog), &data) == tv::cmCancel) return;
    // The edited bytes come back in the record's first element, which must still hold a string.
    app.setPalette(tv::TPalette(std::get<std::string>(data.front())));
}

}  // namespace remote
