/*
 * Lets the user edit a copy of the palette. The result is applied before it is saved, so a failing
 * save leaves the new colours in memory.
 */
#include "charfiles/ui/colorsdialog.h"

#include <memory>
#include <string>

namespace charfiles {

void COLORS(tv::TProgram& app, SettingsFiles& files) {
    tv::TDataRecord data{app.getPalette().bytes()};
    auto dialog = std::make_unique<tv::TColorDialog>(app.getPalette(), colorGroups());
    if (app.executeDialog(std::move(dialog), &data) == tv::cmCancel) return;
    const tv::TPalette edited(std::get<std::string>(data.front()));
    app.setPalette(edited);
    files.saveColors(edited.bytes());
}

}  // namespace charfiles
