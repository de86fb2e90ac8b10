/*
 * Shows the settings in a modal dialog and returns the chosen ones as a new value. The caller's
 * settings stay untouched, so applying or saving the result is up to the caller.
 */
#include "remote/ui/prefsdialog.h"

#include <string>
#include <vector>

#include "platform/tv/button.h"
#include "platform/tv/cluster.h"
#include "platform/tv/label.h"
#include "remote/commands.h"

namespace remote {

std::unique_ptr<tv::TDialog> makeSetPrefsDialog() {
    auto d = std::make_unique<tv::TDialog>(tv::TRect(23, 5, 63, 20), "Set Prefs");
    // Box n stands for bit n of FLAGS: Sounds 1, Password Protect 2, Auto Send Dice 4, so 5 means
    // sounds and automatic sending. The boxes must be inserted before the radio buttons, as the
    // record holds FLAGS first.
    auto* boxes = d->insert(std::make_unique<tv::TCheckBoxes>(
        tv::TRect(3, 3, 24, 6), std::vector<std::string>{"~S~ounds", "~P~assword Protect", "~A~uto Send Dice"}));
    // The button's index is CPORT: Com1 is 0, and port() adds 1 for the driver.
    auto* ports = d->insert(
        std::make_unique<tv::TRadioButtons>(tv::TRect(3, 8, 24, 10), std::vector<std::string>{"Com~1~", "Com~2~"}));
    d->insert(std::make_unique<tv::TLabel>(tv::TRect(2, 2, 20, 3), "System Settings", boxes));
    d->insert(std::make_unique<tv::TLabel>(tv::TRect(2, 7, 21, 8), "Comm Port for Link", ports));
    d->insert(std::make_unique<tv::TButton>(tv::TRect(15, 12, 25, 14), "~O~k", tv::cmOK, tv::bfDefault));
    d->insert(std::make_unique<tv::TButton>(tv::TRect(28, 12, 38, 14), "Cancel", tv::cmCancel, tv::bfNormal))
        ->helpCtx = HCCANCELBTN;
    d->helpCtx = HCOSOUNDS;
    boxes->select();
    return d;
}

std::optional<SYS> SETPREFS(tv::TProgram& app, const SYS& settings) {
    tv::TDataRecord data{settings.FLAGS, settings.CPORT};
    if (app.executeDialog(makeSetPrefsDialog(), &data) == tv::cmCancel) return std::nullopt;
    std::size_t pos = 0;
    SYS chosen;
    // Separate statements keep the reads in record order, as each one advances pos.
    chosen.FLAGS = tv::readField<std::uint16_t>(data, pos);
    chosen.CPORT = tv::readField<std::uint16_t>(data, pos);
    return chosen;
}

}  // namespace remote
