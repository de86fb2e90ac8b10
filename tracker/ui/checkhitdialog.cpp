/*
 * Connects the Check Hit routine to the screen: CHECKHIT looks up the attacker's OCV and passes it
 * on with the dice source and a TCHECKHITDIALOGS object, through which the routine asks for the
 * values and shows the outcome. The texts travel as a two-entry record, OCV first.
 */
#include "tracker/ui/checkhitdialog.h"

#include <cstdint>
#include <optional>
#include <string>

#include "platform/tv/dialogparts.h"
#include "platform/tv/inputline.h"
#include "platform/tv/msgbox.h"

namespace tracker {

namespace {

// One row high and four columns wide; row is relative to the dialog.
std::unique_ptr<tv::TInputLine> cvLine(int row) {
    return std::make_unique<tv::TInputLine>(tv::TRect(8, row, 12, row + 1),
                                            static_cast<int>(dice::CVTEXTMAX));
}

// An index outside the roster gives no value rather than 0, which would look like a real OCV.
std::optional<std::uint8_t> attackerOcv(const TTRACKERSTATE& state, int c) {
    if (c < 0 || c >= state.COMBATROSTER.getCount()) return std::nullopt;
    return state.COMBATROSTER.at(c)->OCV;
}

}  // namespace

std::unique_ptr<tv::TDialog> makeCheckHitDialog() {
    auto d = tv::makeCentredDialog(tv::TRect(23, 5, 58, 12), "Check Hit");
    tv::insertOkCancel(*d, tv::TRect(23, 2, 33, 4), tv::TRect(23, 4, 33, 6));
    auto* ocv = tv::insertLabelled(*d, cvLine(2), tv::TRect(2, 2, 6, 3), "OCV:");
    tv::insertLabelled(*d, cvLine(4), tv::TRect(2, 4, 6, 5), "DCV:");
    ocv->select();
    return d;
}

bool TCHECKHITDIALOGS::askAttack(dice::TCHECKHITDATA& data) {
    tv::TDataRecord record{data.OCVTEXT, data.DCVTEXT};
    // Cancel returns before data is touched, so the caller's texts stay as they were.
    if (app_.executeDialog(makeCheckHitDialog(), &record) == tv::cmCancel) return false;
    std::size_t pos = 0;
    data.OCVTEXT = tv::readField<std::string>(record, pos);
    data.DCVTEXT = tv::readField<std::string>(record, pos);
    return true;
}

void TCHECKHITDIALOGS::showAttack(const dice::ATTACKLINES& lines) {
    tv::messageBoxRect(app_, tv::TRect(23, 5, 58, 14), lines[0] + "\n" + lines[1] + "\n" + lines[2],
                       tv::mfInformation | tv::mfOKButton);
}

void CHECKHIT(tv::TProgram& app, const TTRACKERSTATE& state, int c, dice::DiceSource& random) {
    TCHECKHITDIALOGS dialogs(app);
    dice::CHECKHIT(attackerOcv(state, c), random, dialogs);
}

}  // namespace tracker
