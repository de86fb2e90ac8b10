#include "charfiles/ui/colorsdialog.h"

#include <memory>
#include <string>

#include "charfiles/colortable.h"

namespace charfiles {

std::vector<tv::TColorGroup> colorGroups() {
    std::vector<tv::TColorGroup> groups;
    for (const COLORGROUP& group : COLORGROUPS) {
        tv::TColorGroup& g = groups.emplace_back();
        g.name = group.name;
        for (const COLORITEM& item : group.items) g.items.push_back({std::string(item.name), item.index});
    }
    return groups;
}

void COLORS(tv::TProgram& app, SettingsFiles& files) {
    tv::TDataRecord data{app.getPalette().bytes()};
    auto dialog = std::make_unique<tv::TColorDialog>(app.getPalette(), colorGroups());
    if (app.executeDialog(std::move(dialog), &data) == tv::cmCancel) return;
    const tv::TPalette edited(std::get<std::string>(data.front()));
    app.setPalette(edited);
    files.saveColors(edited.bytes());
}

}  // namespace charfiles
