#pragma once
// The rosters: sorted collections of characters and of remote players. Each owns its
// items unless told otherwise and refuses a second item whose key compares equal.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/objects/sortedcollection.h"
#include "tracker/character.h"
#include "tracker/rowarrays.h"

namespace tracker {

// Names compare byte by byte as unsigned bytes, case-sensitive; a name that is a prefix
// of another sorts first. Returns -1, 0 or +1.
int compareNames(std::string_view a, std::string_view b);

// The characters in the fight: DEX descending, then SPD descending, then name.
// Not streamed.
class TCOMBATLIST : public objects::TSortedCollectionOf<TCHARACTER> {
public:
    using TSortedCollectionOf::TSortedCollectionOf;
    objects::StreamType streamType() const override { return objects::NOSTREAMTYPE; }

protected:
    int compareItems(const TCHARACTER& a, const TCHARACTER& b) const override;
};

// Characters by name (the file roster, the group list). Streamed as type 1001; its
// characters are destroyed with it when it owns them.
class TCHARLIST : public objects::TSortedCollectionOf<TCHARACTER> {
public:
    static constexpr objects::StreamType STREAMTYPE = 1001;

    using TSortedCollectionOf::TSortedCollectionOf;
    objects::StreamType streamType() const override { return STREAMTYPE; }
    static std::unique_ptr<TCHARLIST> load(objects::TStream& s);

protected:
    int compareItems(const TCHARACTER& a, const TCHARACTER& b) const override;
};

// A player at the remote terminal.
class TPLAYER : public objects::TObject {
public:
    TPLAYER(std::string_view name, std::string_view password, std::uint8_t number)
        : NAME(name), PLAYERNUM(number), PASSWORD(password) {}

    // Appends the player's row, a blank and the name, to the player rows.
    virtual void LISTPLAYER(TPLAYERROWS& rows, int& next) const;

    std::string NAME;
    std::uint8_t PLAYERNUM;  // the number the player was given
    std::string PASSWORD;    // may be empty
};

// Players by name: their 0-based positions travel on the link, so both programs keep
// the same order. Not streamed.
class TPLAYERLIST : public objects::TSortedCollectionOf<TPLAYER> {
public:
    using TSortedCollectionOf::TSortedCollectionOf;
    objects::StreamType streamType() const override { return objects::NOSTREAMTYPE; }

protected:
    int compareItems(const TPLAYER& a, const TPLAYER& b) const override;
};

// Registers the plain collection (50), TCHARACTER (1000) and TCHARLIST (1001).
void registerTrackerTypes(objects::TStreamRegistry& registry);

}  // namespace tracker
