/*
 * Edits the preference switches and the link port through a two-field record. The state is updated
 * before the file is written, so a failing write leaves the new values in memory.
 */
#include "charfiles/ui/prefsdialog.h"

#include "platform/tv/cluster.h"
#include "platform/tv/dialogparts.h"

namespace charfiles {

std::unique_ptr<tv::TDialog> makePreferencesDialog() {
    auto d = tv::makeCentredDialog(tv::TRect(23, 5, 63, 21), "Set Preferences");
    // Item i of the check boxes is bit i of PREFFLAGS, so the order must match PreferenceSwitch:
    // ticking the second and fourth gives 2 + 8 = 10.
    tv::insertSwitches(*d, tv::TRect(3, 3, 24, 7),
                       {"~P~assword Protect", "Auto ~R~ecv Dice", "~A~TT Mode Video", "~C~lear NOTEPAD"},
                       tv::TRect(2, 2, 20, 3), "System Settings");
    // The radio buttons' value is the index of the chosen item, so LINKPORT is 0 for the first
    // port and 1 for the second.
    tv::insertLabelled(*d,
                       std::make_unique<tv::TRadioButtons>(tv::TRect(3, 9, 24, 11),
                                                           std::vector<std::string>{"Com~1~", "Com~2~"}),
                       tv::TRect(2, 8, 21, 9), "Comm Port for Link");
    tv::insertOkCancel(*d, tv::TRect(15, 13, 25, 15), tv::TRect(28, 13, 38, 15));
    d->selectNext(false);
    return d;
}

void PREFERENCES(tv::TProgram& app, tracker::TTRACKERSTATE& state, SettingsFiles& files) {
    tv::TDataRecord data{state.PREFFLAGS, state.LINKPORT};
    if (app.executeDialog(makePreferencesDialog(), &data) == tv::cmCancel) return;
    std::size_t pos = 0;
    state.PREFFLAGS = tv::readField<std::uint16_t>(data, pos);
    state.LINKPORT = tv::readField<std::uint16_t>(data, pos);
    files.savePreferences(state);
}

}  // namespace charfiles
