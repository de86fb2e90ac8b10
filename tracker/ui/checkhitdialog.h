#pragma once
// Check Hit over the program's dialogs: the "Check Hit" dialog with its OCV and DCV
// lines, and the information box with the attack's three lines.
#include <memory>

#include "dice/checkhit.h"
#include "dice/random.h"
#include "platform/tv/dialog.h"
#include "platform/tv/program.h"
#include "tracker/state.h"

namespace tracker {

// The "Check Hit" dialog, centred on the desktop. Its data record is the OCV text and
// the DCV text; the OCV line has the focus.
std::unique_ptr<tv::TDialog> makeCheckHitDialog();

// The dialogs Check Hit asks the user through, run on app (which outlives this).
class TCHECKHITDIALOGS : public dice::CheckHitDialogs {
public:
    explicit TCHECKHITDIALOGS(tv::TProgram& app) : app_(app) {}
    bool askAttack(dice::TCHECKHITDATA& data) override;
    void showAttack(const dice::ATTACKLINES& lines) override;

private:
    tv::TProgram& app_;
};

// Check Hit with the combat roster's character c as the attacker, whose OCV the dialog
// offers; c == -1 (or any index the roster does not hold) opens it with an empty OCV.
void CHECKHIT(tv::TProgram& app, const TTRACKERSTATE& state, int c, dice::DiceSource& random);

}  // namespace tracker
