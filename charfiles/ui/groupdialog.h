#pragma once
// The group dialog of Save Group and Edit Group: the combat roster on the left, the
// group on the right, both by name. Add puts the focused combat character into the
// group, Remove takes the focused group character out; the dialog stays open for both
// and ends with Ok or Cancel.
#include <string>

#include "charfiles/groupedit.h"
#include "charfiles/ui/rosterdialogs.h"
#include "platform/tv/dialog.h"
#include "platform/tv/program.h"
#include "tracker/rosters.h"

namespace charfiles {

class TGROUPDIALOG : public tv::TDialog {
public:
    // combat and group are the caller's and outlive the dialog.
    TGROUPDIALOG(std::string title, const tracker::TCOMBATLIST& combat, TGROUPEDIT& group);
    void handleEvent(tv::TEvent& event) override;

private:
    const tracker::TCOMBATLIST& combat_;
    TGROUPEDIT& group_;
    TCHARBOX* combatList_;
    TCHARBOX* groupList_;
};

// Runs the group dialog modally on app: true for Ok, false for Cancel.
bool RUNGROUPDIALOG(tv::TProgram& app, std::string title, const tracker::TCOMBATLIST& combat, TGROUPEDIT& group);

}  // namespace charfiles
