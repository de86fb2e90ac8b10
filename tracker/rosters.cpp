#include "tracker/rosters.h"

#include <algorithm>

#include "platform/objects/numbertext.h"

namespace tracker {

int compareNames(std::string_view a, std::string_view b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(a[i]);
        const auto cb = static_cast<unsigned char>(b[i]);
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    return a.size() < b.size() ? -1 : 1;
}

int TCOMBATLIST::compareItems(const TCHARACTER& a, const TCHARACTER& b) const {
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

void TPLAYER::LISTPLAYER(TPLAYERROWS& rows, int& next) const {
    appendRow(rows, next, objects::cutTo(" " + NAME, PLAYERROWWIDTH));
}

int TPLAYERLIST::compareItems(const TPLAYER& a, const TPLAYER& b) const { return compareNames(a.NAME, b.NAME); }

void registerTrackerTypes(objects::TStreamRegistry& registry) {
    objects::registerCollection(registry);
    registry.add(TCHARACTER::STREAMTYPE, [](objects::TStream& s) { return TCHARACTER::LOAD(s); });
    registry.add(TCHARLIST::STREAMTYPE, [](objects::TStream& s) { return TCHARLIST::load(s); });
}

}  // namespace tracker
