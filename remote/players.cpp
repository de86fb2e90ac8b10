#include "remote/players.h"

#include <algorithm>

namespace remote {

void TPLAYER::LISTPLAYER(TPLAYERROWS& rows, int& line) const {
    if (line < 1 || line > static_cast<int>(rows.size())) return;
    rows[static_cast<std::size_t>(line - 1)] = (" " + NAME).substr(0, PLAYERROWMAX);
    ++line;
}

int TPLAYERLIST::compareItems(const TPLAYER& a, const TPLAYER& b) const {
    const auto less = [](char x, char y) { return static_cast<unsigned char>(x) < static_cast<unsigned char>(y); };
    if (std::lexicographical_compare(a.NAME.begin(), a.NAME.end(), b.NAME.begin(), b.NAME.end(), less)) return -1;
    if (std::lexicographical_compare(b.NAME.begin(), b.NAME.end(), a.NAME.begin(), a.NAME.end(), less)) return 1;
    return 0;
}

void PRINTALL(const TPLAYERLIST& list, TPLAYERROWS& rows, int& line) {
    rows.fill({});
    line = 1;
    list.forEach([&](const TPLAYER& p) { p.LISTPLAYER(rows, line); });
}

}  // namespace remote
