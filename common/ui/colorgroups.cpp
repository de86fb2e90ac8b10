/*
 * Copies the shared colour table into the view layer's types, keeping its order.
 */
#include "common/ui/colorgroups.h"

#include <string>

#include "common/colortable.h"

namespace common {

std::vector<tv::TColorGroup> colorGroups() {
    std::vector<tv::TColorGroup> groups;
    for (const COLORGROUP& group : COLORGROUPS) {
        // The reference holds for this pass, as groups grows only at the next one.
        tv::TColorGroup& g = groups.emplace_back();
        g.name = group.name;
        for (const COLORITEM& item : group.items) g.items.push_back({std::string(item.name), item.index});
    }
    return groups;
}

}  // namespace common
