/*
 * Delegates to the view layer's editor dialog, fixing only its history list.
 */
#include "common/ui/editordialog.h"

#include "platform/tv/saveasdialog.h"

namespace common {

tv::TEditorDialog EDITORDIALOG(tv::TProgram& app, tv::THistoryLists& histories) {
    return tv::fileDialogEditorDialog(app, histories, SAVEASHISTORY);
}

}  // namespace common
