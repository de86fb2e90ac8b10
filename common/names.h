#pragma once
// How the programs order names: the character lists and the player list sort with it,
// and the player list's order is what the link's player indexes count in.
#include <string_view>

namespace common {

// Names compare byte by byte as unsigned bytes, case-sensitive; a name that is a prefix
// of another sorts first. Returns -1, 0 or +1.
int compareNames(std::string_view a, std::string_view b);

}  // namespace common
