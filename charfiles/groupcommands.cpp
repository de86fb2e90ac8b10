#include "charfiles/groupcommands.h"

#include <memory>
#include <vector>

namespace charfiles {

void TGROUPCOMMANDS::LOADGROUP(tracker::TCHARLIST& group) {
    // The characters leave the group all at once, in its order: taken one at a time from
    // its front, each would shift all the others.
    std::vector<std::unique_ptr<tracker::TCHARACTER>> moving;
    moving.reserve(static_cast<std::size_t>(group.getCount()));
    for (int i = 0; i < group.getCount(); ++i) moving.emplace_back(group.at(i));
    group.removeAll();
    for (auto& character : moving)
        (void)state_.COMBATROSTER.insert(std::move(character));  // a refused one is destroyed
    desktop_.broadcast(tracker::CMACTINGMOD);
    desktop_.broadcast(tracker::CMALLMOD);
    // A group keeps its characters' held actions: Holding shows them at once too.
    desktop_.broadcast(tracker::CMHOLDINGMOD);
    // The combat commands need a character in combat: an empty group into an empty
    // roster leaves them off.
    if (state_.COMBATROSTER.getCount() > 0) commands_.enableCommands(tracker::COMBATCOMMANDS);
    if (!state_.CHARFILEOPEN) commands_.disableCommands(FILELESSDISABLED);
}

}  // namespace charfiles
