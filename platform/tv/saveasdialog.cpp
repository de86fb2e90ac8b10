/*
 * Wraps the standard editor dialog function and diverts one kind of question, edSaveAs, to a modal
 * file dialog.
 */
#include "platform/tv/saveasdialog.h"

#include <memory>

#include "platform/tv/editwindow.h"
#include "platform/tv/filedialog.h"

namespace tv {

TEditorDialog fileDialogEditorDialog(TProgram& app, THistoryLists& histories, std::uint16_t saveAsHistory) {
    // The standard function is created once and kept inside the closure, while app and histories
    // are held by reference.
    return [&app, &histories, saveAsHistory, messages = defaultEditorDialog(app)](int kind, std::string& name) {
        if (kind != edSaveAs) return messages(kind, name);
        auto dialog = std::make_unique<TFileDialog>("*.*", "Save file as", "~N~ame", fdOKButton, saveAsHistory,
                                                    histories);
        // name is the starting value and is overwritten only when the dialog was not cancelled.
        TDataRecord record{name};
        const Command ended = app.executeDialog(std::move(dialog), &record);
        if (ended != cmCancel) {
            std::size_t pos = 0;
            name = readField<std::string>(record, pos);
        }
        return ended;
    };
}

}  // namespace tv
