#pragma once
// The colour groups of both programs' Colors dialogs, in the view layer's terms.
#include <vector>

#include "platform/tv/colorsel.h"

namespace common {

// COLORGROUPS as the dialog's groups and items.
std::vector<tv::TColorGroup> colorGroups();

}  // namespace common
