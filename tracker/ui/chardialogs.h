#pragma once
// The character dialogs: New Character (entered repeatedly), Edit Character, Flag
// Character, Unflag and Select Character. Each dialog is built when its command runs,
// runs modally, centred, and is destroyed before the command returns; the changes
// themselves are the roster commands'.
#include <memory>
#include <string>

#include "charfiles/rostercommands.h"
#include "platform/tv/dialog.h"
#include "platform/tv/program.h"
#include "tracker/state.h"

namespace tracker {

// The New / Edit Character dialog titled title. Its data record is the eight texts of
// charfiles::CHARDATA in their order; the name line has the focus.
std::unique_ptr<tv::TDialog> makeCharacterDialog(std::string title);
tv::TDataRecord toRecord(const charfiles::CHARDATA& data);
charfiles::CHARDATA fromRecord(const tv::TDataRecord& record);

// The Flag Character dialog: Symbol and Phases; the Symbol line has the focus.
std::unique_ptr<tv::TDialog> makeFlagDialog();

// New Character until Esc or an empty name: each character entered goes into combat
// (and into the current file unless the file roster has its name).
void NEWCHARACTER(tv::TProgram& app, charfiles::TROSTERCOMMANDS& roster);
// Edit Character for combat character c. A change the file could not take, or that would
// make the character another one already in combat, is reported in a message box.
void EDITCHARACTER(tv::TProgram& app, charfiles::TROSTERCOMMANDS& roster, int c);
// Flag Character for combat character c.
void FLAGCHARACTER(tv::TProgram& app, charfiles::TROSTERCOMMANDS& roster, int c);
void UNFLAGCHARACTER(charfiles::TROSTERCOMMANDS& roster, int c);
// The combat roster index chosen, or -1 when cancelled.
int SELECTCHARACTER(tv::TProgram& app, const TTRACKERSTATE& state);

}  // namespace tracker
