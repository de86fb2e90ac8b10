/*
 * Blanks all rows first, so removed players leave no old text behind.
 */
#include "remote/players.h"

namespace remote {

void PRINTALL(const TPLAYERLIST& list, TPLAYERROWS& rows, int& line) {
    rows.fill({});
    line = 1;
    list.forEach([&](const TPLAYER& p) { p.LISTPLAYER(rows, line); });
}

}  // namespace remote
