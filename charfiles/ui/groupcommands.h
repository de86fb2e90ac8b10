#pragma once
// Save Group, Load Group and Edit Group over the program's file dialogs and message
// boxes. Cancel in any dialog ends the command with nothing written.
#include <string_view>

#include "charfiles/groupcommands.h"
#include "platform/tv/historylist.h"
#include "platform/tv/program.h"

namespace charfiles {

// What Load and Edit show for a group file that is not there.
inline constexpr std::string_view NOGROUPMESSAGE = "That Group File Doesn't Exist.";

// Save: the group dialog over an empty group, then "Save Group As".
void SAVEGROUP(tv::TProgram& app, tv::THistoryLists& histories, TGROUPCOMMANDS& groups);
// Load: "Load Group", then the group's characters into combat.
void LOADGROUP(tv::TProgram& app, tv::THistoryLists& histories, TGROUPCOMMANDS& groups);
// Edit: "Open Group to Edit", the group dialog over that group, then "Save Edited Group
// As". Nothing of the group goes into combat.
void EDITGROUP(tv::TProgram& app, tv::THistoryLists& histories, TGROUPCOMMANDS& groups);

}  // namespace charfiles
