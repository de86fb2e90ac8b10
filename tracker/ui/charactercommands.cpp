/*
 * Carries out commands on characters and files by passing the shared application, state and roster
 * objects to the dialog and file routines. A command for one character goes through onSelected,
 * which asks for the character first; the overloads taking an index act at once. The command sets
 * are built before the roster, which keeps using them.
 */
#include "tracker/ui/charactercommands.h"

#include "charfiles/ui/dosshell.h"
#include "charfiles/ui/filecommands.h"
#include "charfiles/ui/fileviewer.h"
#include "charfiles/ui/rosterdialogs.h"
#include "charfiles/ui/statusbox.h"
#include "tracker/ui/chardialogs.h"

namespace tracker {

template <class Action>
void TCHARACTERCOMMANDS::onSelected(Action action) {
    // The index is a combat roster position, so an action may use it on the roster directly; -1
    // ends the command without running the action.
    const int c = SELECTCHARACTER(app_, state_);
    if (c != -1) action(c);
}

bool TCHARACTERCOMMANDS::dispatch(Command command) {
    switch (command) {
    case CMNEWCHAR: NEWCHARACTER(app_, roster_); return true;
    case CMCLEARALL: charfiles::CLEARALL(app_, roster_); return true;
    case CMLOADCHARS: charfiles::LOADCHARACTERS(app_, state_, roster_); return true;
    case CMEDITCHAR: onSelected([this](int c) { EDITCHARACTER(app_, roster_, c); }); return true;
    case CMDELETECHARS: charfiles::DELETECHARACTERS(app_, state_, roster_); return true;
    case CMREMOVECHARS: charfiles::REMOVECHARACTERS(app_, state_, roster_); return true;
    case CMFLAG: onSelected([this](int c) { FLAGCHARACTER(app_, roster_, c); }); return true;
    case CMUNFLAG: onSelected([this](int c) { UNFLAGCHARACTER(roster_, c); }); return true;
    case CMOPEN: charfiles::OPEN(app_, histories_, roster_); return true;
    case CMFILEVIEWER: charfiles::FILEVIEWER(app_, histories_); return true;
    case CMDOSSHELL: charfiles::DOSSHELL(app_); return true;
    case CMSTATUS: charfiles::STATUS(app_, roster_); return true;
    // Commands 204 and 209 also end here: they have their own methods, showProfile and
    // editProfile.
    default: return false;
    }
}

void TCHARACTERCOMMANDS::flagCharacter(int c) { FLAGCHARACTER(app_, roster_, c); }

void TCHARACTERCOMMANDS::showProfile(charfiles::TPROFILEGRAPHICS graphics) {
    onSelected([&](int c) { showProfile(c, graphics); });
}

void TCHARACTERCOMMANDS::showProfile(int c, charfiles::TPROFILEGRAPHICS graphics) {
    // This index comes from the caller, not from the selection dialog: with three characters 0 to
    // 2 pass, while -1 and 3 do nothing.
    if (c < 0 || c >= state_.COMBATROSTER.getCount()) return;
    charfiles::SHOWPROFILE(app_, *state_.COMBATROSTER.at(c), graphics);
}

void TCHARACTERCOMMANDS::editProfile() {
    onSelected([this](int c) { charfiles::EDITPROFILE(app_, *state_.COMBATROSTER.at(c), roster_.charFile()); });
}

}  // namespace tracker
