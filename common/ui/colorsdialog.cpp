/*
 * Runs the Colors dialog on a copy of the application's palette and installs the edited palette
 * unless the dialog is cancelled.
 */
#include "common/ui/colorsdialog.h"

#include <memory>
#include <string>

#include "common/ui/colorgroups.h"
#include "platform/tv/colorsel.h"

namespace common {

std::optional<tv::TPalette> chooseColors(tv::TProgram& app, std::uint16_t helpCtx) {
    tv::TDataRecord data{app.getPalette().bytes()};
    auto dialog = std::make_unique<tv::TColorDialog>(app.getPalette(), colorGroups());
    dialog->helpCtx = helpCtx;
    if (app.executeDialog(std::move(dialog), &data) == tv::cmCancel) return std::nullopt;
    // The record's first element carries the palette bytes both into and out of the dialog.
    tv::TPalette edited(std::get<std::string>(data.front()));
    app.setPalette(edited);
    return edited;
}

}  // namespace common
