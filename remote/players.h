#pragma once
// The players at this terminal: name, number and password, kept in memory only and
// sorted by name. A player's 0-based position is what the link names, so the tracker
// keeps its copy in the same order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/objects/sortedcollection.h"

namespace remote {

inline constexpr std::size_t PLAYERNAMEMAX = 15;
inline constexpr std::size_t PASSWORDMAX = 15;
inline constexpr std::size_t MAXPLAYERS = 20;     // rows of the Players window's listing
inline constexpr std::size_t PLAYERROWMAX = 30;   // characters of one listing row

// The listing rows, ACTIVEPLAYERS[1..20] as elements 0..19.
using LTYPE = std::string;
using TPLAYERROWS = std::array<LTYPE, MAXPLAYERS>;

class TPLAYER : public objects::TObject {
public:
    TPLAYER(std::string_view name, std::string_view password, std::uint8_t number)
        : NAME(name), PLAYERNUM(number), PASSWORD(password) {}

    // Stores a blank and the name at row LINE (1-based) and moves LINE on; a full
    // listing takes no more rows.
    virtual void LISTPLAYER(TPLAYERROWS& rows, int& line) const;

    std::string NAME;
    std::uint8_t PLAYERNUM;  // kept across edits, never shown or sent
    std::string PASSWORD;    // may be empty; never leaves this object but to its dialogs
};

class TPLAYERLIST : public objects::TSortedCollectionOf<TPLAYER> {
public:
    TPLAYERLIST() : TSortedCollectionOf(50, 10) {}
    objects::StreamType streamType() const override { return objects::NOSTREAMTYPE; }

    // The player at index, or nullptr when index names none (a request from the link).
    TPLAYER* find(int index) const { return index >= 0 && index < getCount() ? at(index) : nullptr; }

protected:
    // Character code order, a prefix first.
    int compareItems(const TPLAYER& a, const TPLAYER& b) const override;
};

// Rebuilds the listing from the list; LINE - 1 rows are then in use.
void PRINTALL(const TPLAYERLIST& list, TPLAYERROWS& rows, int& line);

// Tells the tracker about changes of the list while the link is up (and nothing while
// it is down). Passwords are never part of it.
class TPLAYERANNOUNCER {
public:
    virtual ~TPLAYERANNOUNCER() = default;
    virtual void playerJoined(std::string_view name) = 0;
    virtual void playerLeft(std::uint8_t index) = 0;  // the index the player had
};

}  // namespace remote
