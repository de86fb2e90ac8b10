#pragma once
// The tracker's file, roster and character commands: what the dispatcher hands over
// for the Characters and File menus, the status box, the file viewer and the DOS shell,
// and the Flag dialog the character lists open on their cursor character.
#include "charfiles/rostercommands.h"
#include "charfiles/ui/commandsets.h"
#include "charfiles/ui/profilecommands.h"
#include "platform/tv/historylist.h"
#include "platform/tv/program.h"
#include "tracker/commands.h"
#include "tracker/ports.h"
#include "tracker/state.h"

namespace tracker {

class TCHARACTERCOMMANDS {
public:
    // Everything given is the application's and outlives this object.
    TCHARACTERCOMMANDS(tv::TProgram& app, TTRACKERSTATE& state, TBroadcaster& desktop, tv::THistoryLists& histories)
        : app_(app), state_(state), histories_(histories), commandSets_(app), roster_(state, desktop, commandSets_) {}

    // Carries out command when it is one of 200..203, 205..208, 3001, 3004, 3022 and
    // 3024 and returns true; false for any other.
    bool dispatch(Command command);
    // Flag Character for combat character c (Ctrl+F in a character list).
    void flagCharacter(int c);
    // The extended profile of the character Select Character returns (204), or of combat
    // character c (Ctrl+D in a character list).
    void showProfile(charfiles::TPROFILEGRAPHICS graphics);
    void showProfile(int c, charfiles::TPROFILEGRAPHICS graphics);
    // Edit Ext (209) for the character Select Character returns.
    void editProfile();
    // Shut-down: the current character file is closed.
    void close() { roster_.CLOSEFILE(); }

private:
    // Runs action on the character the Select Character dialog returns, if any.
    template <class Action>
    void onSelected(Action action);

    tv::TProgram& app_;
    TTRACKERSTATE& state_;
    tv::THistoryLists& histories_;
    charfiles::TPROGRAMCOMMANDSETS commandSets_;
    charfiles::TROSTERCOMMANDS roster_;
};

}  // namespace tracker
