/*
 * Writes a player's listing row and orders the player list by name.
 */
#include "common/players.h"

#include "common/names.h"

namespace common {

void TPLAYER::LISTPLAYER(TPLAYERROWS& rows, int& line) const {
    if (line < 1 || line > static_cast<int>(rows.size())) return;
    // The blank counts towards the width, leaving 29 characters for the name.
    rows[static_cast<std::size_t>(line - 1)] = (" " + NAME).substr(0, PLAYERROWWIDTH);
    ++line;
}

int TPLAYERLIST::compareItems(const TPLAYER& a, const TPLAYER& b) const { return compareNames(a.NAME, b.NAME); }

}  // namespace common
