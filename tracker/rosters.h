#pragma once
// The rosters: sorted collections of characters, and the mirror of the remote terminal's
// players (the list type both programs share). Each owns its items unless told otherwise
// and refuses a second item whose key compares equal.
#include <memory>

#include "common/names.h"
#include "common/players.h"
#include "platform/objects/sortedcollection.h"
#include "tracker/character.h"
#include "tracker/rowarrays.h"

namespace tracker {

using common::compareNames;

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

// The players announced by the remote terminal, in the remote's order.
using common::TPLAYER;
using common::TPLAYERLIST;

// Registers the plain collection (50), TCHARACTER (1000) and TCHARLIST (1001).
void registerTrackerTypes(objects::TStreamRegistry& registry);

}  // namespace tracker
