/*
 * Lays a dice result out as five rows of text, in one of two layouts picked by DICETYPE.
 */
#include "dice/dicewindow.h"

namespace dice {

namespace {

// Each knockback text ends under the D of its column heading.
const char* const KBHEADING = " KB:  1D  2D  3D";

// Five blanks put a three-character KB1STR in columns 5 to 7; the single blanks then put KB2STR in
// 9 to 11 and KB3STR in 13 to 15.
DICEWINROWTEXTS singleRollRows(const TDICERESULT& result) {
    return {
        "  Stun = " + result.STUNSTR,
        "  Body = " + result.BODYSTR,
        "",
        KBHEADING,
        "     " + result.KB1STR + " " + result.KB2STR + " " + result.KB3STR,
    };
}

DICEWINROWTEXTS explosionRows(const TDICERESULT& result) {
    return {
        " Radius: " + result.EXPRAD,
        "   Stun = " + result.STUNSTR,
        "   Body = " + result.BODYSTR,
        "",
        "  <ESC> to Exit",
    };
}

}  // namespace

DICEWINROWTEXTS DICEWINDOWROWS(const TDICERESULT& result) {
    return result.DICETYPE == 'N' ? singleRollRows(result) : explosionRows(result);
}

}  // namespace dice
