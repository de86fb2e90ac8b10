#pragma once
// The tracker's copy of the remote terminal's player list. The remote announces each
// player it adds and each one it removes (by its position in the list, which both
// programs keep sorted by name); the tracker only mirrors, it never sends players back.
#include <cstddef>
#include <string_view>

#include "tracker/state.h"

namespace tracker {

// The positions of the list travel as one byte, so no more players can be told apart.
inline constexpr std::size_t PLAYERSMAX = 256;

// A player announced by the remote: PLAYERCOUNT counts the announcement and becomes
// the player's number; the name is kept as it came, trailing blanks included. A name
// already in the list, or a list already at PLAYERSMAX, keeps the list as it was.
void PLAYERJOINED(TTRACKERSTATE& state, std::string_view name);

// Removes the player at the 0-based index. An index that names no player changes
// nothing and gives false.
bool PLAYERLEFT(TTRACKERSTATE& state, int index);

}  // namespace tracker
