/*
 * Supplies the orderings that sort the rosters and decide which items count as duplicates, and
 * ties stream type numbers to the functions that load them.
 */
#include "tracker/rosters.h"

namespace tracker {

int TCOMBATLIST::compareItems(const TCHARACTER& a, const TCHARACTER& b) const {
    // A negative result puts a first, so DEX 20 comes before DEX 15.
    if (a.DEX != b.DEX) return a.DEX > b.DEX ? -1 : 1;
    if (a.SPD != b.SPD) return a.SPD > b.SPD ? -1 : 1;
    return compareNames(a.NAME, b.NAME);
}

int TCHARLIST::compareItems(const TCHARACTER& a, const TCHARACTER& b) const { return compareNames(a.NAME, b.NAME); }

std::unique_ptr<TCHARLIST> TCHARLIST::load(objects::TStream& s) {
    auto list = std::make_unique<TCHARLIST>(0, 0);
    list->readFrom(s);
    return list;
}

void registerTrackerTypes(objects::TStreamRegistry& registry) {
    objects::registerCollection(registry);
    registry.add(TCHARACTER::STREAMTYPE, [](objects::TStream& s) { return TCHARACTER::LOAD(s); });
    registry.add(TCHARLIST::STREAMTYPE, [](objects::TStream& s) { return TCHARLIST::load(s); });
}

}  // namespace tracker
