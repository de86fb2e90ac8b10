#include "charfiles/ui/editordialog.h"

#include <memory>

#include "platform/tv/editwindow.h"
#include "platform/tv/filedialog.h"

namespace charfiles {

tv::TEditorDialog EDITORDIALOG(tv::TProgram& app, tv::THistoryLists& histories) {
    // The messages are the standard ones; only the new name is asked for differently.
    return [&app, &histories, messages = tv::defaultEditorDialog(app)](int kind, std::string& name) {
        if (kind != tv::edSaveAs) return messages(kind, name);
        auto dialog = std::make_unique<tv::TFileDialog>("*.*", "Save file as", "~N~ame", tv::fdOKButton,
                                                        SAVEASHISTORY, histories);
        tv::TDataRecord record{name};
        const tv::Command ended = app.executeDialog(std::move(dialog), &record);
        if (ended != tv::cmCancel) {
            std::size_t pos = 0;
            name = tv::readField<std::string>(record, pos);
        }
        return ended;
    };
}

}  // namespace charfiles
