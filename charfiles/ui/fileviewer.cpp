#include "charfiles/ui/fileviewer.h"

#include <memory>

#include "charfiles/ui/filecommands.h"
#include "platform/tv/msgbox.h"

namespace charfiles {

tv::TFileWindow* VIEWFILE(tv::TProgram& app, const std::string& path) {
    if (!app.deskTop) return nullptr;
    auto* window = app.insertWindow(std::make_unique<tv::TFileWindow>(app.deskTop->getExtent(), path));
    if (!window) tv::messageBox(app, "Cannot open file " + path + ".", tv::mfError | tv::mfOKButton);
    return window;
}

void FILEVIEWER(tv::TProgram& app, tv::THistoryLists& histories) {
    if (const auto path = CHOOSEFILE(app, histories, "*.*")) VIEWFILE(app, *path);
}

}  // namespace charfiles
