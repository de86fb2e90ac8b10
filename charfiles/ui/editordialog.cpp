/*
 * Binds the view layer's file-dialog editor function to the tracker's own history list.
 */
#include "charfiles/ui/editordialog.h"

#include "platform/tv/saveasdialog.h"

namespace charfiles {

tv::TEditorDialog EDITORDIALOG(tv::TProgram& app, tv::THistoryLists& histories) {
    return tv::fileDialogEditorDialog(app, histories, SAVEASHISTORY);
}

}  // namespace charfiles
