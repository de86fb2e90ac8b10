#include "charfiles/groupcommands.h"

namespace charfiles {

void TGROUPCOMMANDS::LOADGROUP(tracker::TCHARLIST& group) {
    while (group.getCount() > 0) {
        std::unique_ptr<tracker::TCHARACTER> character(group.atRemove(0));
        (void)state_.COMBATROSTER.insert(std::move(character));  // a refused one is destroyed
    }
    desktop_.broadcast(tracker::CMACTINGMOD);
    desktop_.broadcast(tracker::CMALLMOD);
    // The combat commands need a character in combat: an empty group into an empty
    // roster leaves them off.
    if (state_.COMBATROSTER.getCount() > 0) commands_.enableCommands(tracker::COMBATCOMMANDS);
    if (!state_.CHARFILEOPEN) commands_.disableCommands(FILELESSDISABLED);
}

}  // namespace charfiles
