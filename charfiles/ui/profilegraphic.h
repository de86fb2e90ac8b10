#pragma once
// The profile on the graphic screen: frames, the title, the headings, the numbers,
// disadvantages and powers, drawn at their places of a 640x350 picture.
#include <string_view>

#include "charfiles/records.h"
#include "platform/bgi/graph.h"

namespace charfiles {

void DRAWGRAPHICPROFILE(bgi::TGraph& g, const CHAREXTENDEDTYPE& profile, std::string_view name);

}  // namespace charfiles
