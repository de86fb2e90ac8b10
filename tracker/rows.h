#pragma once
// Rebuilding the list rows from the rosters, and finding the character shown in a row.
#include "tracker/state.h"

namespace tracker {

// Each empties its rows, sets the next free row to 1 and lists the roster in its order.
void PRINTACTING(TTRACKERSTATE& state);     // ACTIVECHARS: who acts in SEGMEN
void PRINTALLCHARS(TTRACKERSTATE& state);   // ALLCHARS: every character in combat
void PRINTHOLDING(TTRACKERSTATE& state);    // HOLDCHARS: who holds an action
void PRINTALL(TTRACKERSTATE& state);        // ACTIVEPLAYERS from PLAYERS

// The combat roster index of the character shown in that row (from 1), or -1 when the
// row shows none. The character is found again by its key: the name (the row's first
// 15 characters less trailing blanks), DEX and SPD read back from the row's text.
int ACTINGINDEX(const TTRACKERSTATE& state, int row);
int ALLINDEX(const TTRACKERSTATE& state, int row);
int HOLDINGINDEX(const TTRACKERSTATE& state, int row);

}  // namespace tracker
