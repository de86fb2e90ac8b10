/*
 * Lets the user set the sound switches in a dialog, then stores them in the state and saves them.
 */
#include "charfiles/ui/soundsdialog.h"

#include "platform/tv/dialogparts.h"

namespace charfiles {

std::unique_ptr<tv::TDialog> makeSoundsDialog() {
    auto d = tv::makeCentredDialog(tv::TRect(23, 5, 60, 16), "Sound Setup");
    tv::insertSwitches(*d, tv::TRect(3, 3, 24, 6), {"~S~egment Bweep", "~P~ost Twelve", "~A~larms"},
                       tv::TRect(2, 2, 10, 3), "Sounds");
    tv::insertOkCancel(*d, tv::TRect(15, 8, 25, 10), tv::TRect(26, 8, 36, 10));
    d->selectNext(false);
    return d;
}

void SOUNDS(tv::TProgram& app, tracker::TTRACKERSTATE& state, SettingsFiles& files) {
    // The dialog works on this copy, so SOUNDFLAGS stays as it was on Cancel. The check boxes
    // share one 16-bit field, read back below.
    tv::TDataRecord data{state.SOUNDFLAGS};
    if (app.executeDialog(makeSoundsDialog(), &data) == tv::cmCancel) return;
    std::size_t pos = 0;
    state.SOUNDFLAGS = tv::readField<std::uint16_t>(data, pos);
    files.saveSounds(state);
}

}  // namespace charfiles
