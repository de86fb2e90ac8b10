#pragma once
// The players at the remote terminal and the list of them sorted by name. Both windowed
// programs keep one: the remote terminal its own players, the tracker the mirror the
// remote announces. A player's 0-based position in the list is what the link names, so
// the two lists must sort alike; this one type keeps them so.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/objects/sortedcollection.h"

namespace common {

inline constexpr std::size_t PLAYERROWS = 20;      // rows of a Players window's listing
inline constexpr std::size_t PLAYERROWWIDTH = 30;  // characters of one listing row

// The listing rows, ACTIVEPLAYERS[1..20] as elements 0..19.
using TPLAYERROWS = std::array<std::string, PLAYERROWS>;

class TPLAYER : public objects::TObject {
public:
    TPLAYER(std::string_view name, std::string_view password, std::uint8_t number)
        : NAME(name), PLAYERNUM(number), PASSWORD(password) {}

    // Stores a blank and the name (cut to a row's width) at row `line` (1-based) and
    // moves `line` on; a full listing takes no more rows.
    virtual void LISTPLAYER(TPLAYERROWS& rows, int& line) const;

    std::string NAME;
    std::uint8_t PLAYERNUM;  // the number the player was given; kept across edits
    std::string PASSWORD;    // may be empty (always, in the tracker's mirror)
};

// Players by name, as compareNames orders them; a second player with an equal name is
// refused. The list owns its players. Not streamed.
class TPLAYERLIST : public objects::TSortedCollectionOf<TPLAYER> {
public:
    TPLAYERLIST() : TSortedCollectionOf(50, 10) {}
    using TSortedCollectionOf::TSortedCollectionOf;
    objects::StreamType streamType() const override { return objects::NOSTREAMTYPE; }

    // The player at index, or nullptr when index names none (a request from the link).
    TPLAYER* find(int index) const { return index >= 0 && index < getCount() ? at(index) : nullptr; }

protected:
    int compareItems(const TPLAYER& a, const TPLAYER& b) const override;
};

}  // namespace common
