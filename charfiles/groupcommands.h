#pragma once
// The group commands' work on the tracker state: group files read and written through
// the program's stream registry, and a group's characters put into combat with the
// redraws and command sets that follow. The dialogs (in the view layer) ask the user.
#include <array>
#include <memory>
#include <string>

#include "charfiles/groupedit.h"
#include "charfiles/groupfile.h"
#include "platform/objects/registry.h"
#include "tracker/commands.h"
#include "tracker/ports.h"
#include "tracker/state.h"

namespace charfiles {

// Disabled after a load while no character file is current: they need one.
inline constexpr std::array<tracker::Command, 2> FILELESSDISABLED = {tracker::CMDELETECHARS, tracker::CMEDITEXT};

class TGROUPCOMMANDS {
public:
    // All four are the application's and outlive this object; the registry knows
    // TCHARACTER and TCHARLIST.
    TGROUPCOMMANDS(tracker::TTRACKERSTATE& state, const objects::TStreamRegistry& registry,
                   tracker::TBroadcaster& desktop, tracker::TCOMMANDSETS& commands)
        : state_(state), registry_(registry), desktop_(desktop), commands_(commands) {}

    const tracker::TCOMBATLIST& combatRoster() const { return state_.COMBATROSTER; }

    // Save: the program's group list, emptied, to be filled by the group dialog.
    std::unique_ptr<TGROUPEDIT> NEWGROUP() { return std::make_unique<TGROUPEDIT>(state_.GROUPLIST); }

    GroupRead READGROUP(const std::string& path) const { return readGroupFile(registry_, path); }
    GroupWrite WRITEGROUP(const std::string& path, const tracker::TCHARLIST& group) const {
        return writeGroupFile(registry_, path, group);
    }

    // Load: the characters of group, which owns them (a list read from a file), go into
    // combat one by one and the group is left empty; one whose DEX, SPD and name a combat
    // character has already is destroyed. The windows redraw and the combat commands
    // follow the roster.
    void LOADGROUP(tracker::TCHARLIST& group);

private:
    tracker::TTRACKERSTATE& state_;
    const objects::TStreamRegistry& registry_;
    tracker::TBroadcaster& desktop_;
    tracker::TCOMMANDSETS& commands_;
};

}  // namespace charfiles
