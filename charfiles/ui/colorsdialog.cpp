/*
 * Runs the shared colour dialog and passes an accepted palette's bytes on for saving.
 */
#include "charfiles/ui/colorsdialog.h"

#include "common/ui/colorsdialog.h"

namespace charfiles {

void COLORS(tv::TProgram& app, SettingsFiles& files) {
    if (const auto edited = common::chooseColors(app, tv::hcNoContext)) files.saveColors(edited->bytes());
}

}  // namespace charfiles
