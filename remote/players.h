#pragma once
// The players at this terminal: name, number and password, kept in memory only and
// sorted by name. A player's 0-based position is what the link names, so the tracker
// keeps its copy in the same order.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/players.h"

namespace remote {

inline constexpr std::size_t PLAYERNAMEMAX = 15;
inline constexpr std::size_t PASSWORDMAX = 15;
inline constexpr std::size_t MAXPLAYERS = common::PLAYERROWS;       // rows of the Players window's listing
inline constexpr std::size_t PLAYERROWMAX = common::PLAYERROWWIDTH;  // characters of one listing row

// The listing rows, ACTIVEPLAYERS[1..20] as elements 0..19.
using LTYPE = std::string;
using common::TPLAYERROWS;

// The list type the tracker mirrors; a player's password never leaves this terminal but
// to its dialogs.
using common::TPLAYER;
using common::TPLAYERLIST;

// Rebuilds the listing from the list; LINE - 1 rows are then in use.
void PRINTALL(const TPLAYERLIST& list, TPLAYERROWS& rows, int& line);

}  // namespace remote
