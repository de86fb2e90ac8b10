/*
 * Draws an extended profile on the text screen and blocks on a key press after each page.
 * SHOWTEXTPROFILE lays down the frames first, then the numbers and texts between them, and after
 * that twice wipes the inside of the big frame and refills it with powers. The helpers share the
 * screen's TEXTATTR, so whatever was set last colours the next write or clear.
 */
#include "charfiles/profiletext.h"

#include <algorithm>
#include <array>
#include <string>

#include "charfiles/profiles.h"

namespace charfiles {
namespace {

constexpr std::uint8_t WHITETEXT = 0x0F;
constexpr std::uint8_t YELLOWTEXT = 0x0E;
constexpr std::uint8_t VERTICALLINE = 179;
constexpr std::uint8_t HORIZONTALLINE = 196;

constexpr std::array<const char*, 4> DEFENSES = {"PD:  ", "rPD: ", "ED:  ", "rED: "};
constexpr std::array<const char*, 4> ROLLS = {"PER Roll: ", "DEX Roll: ", "INT Roll: ", "EGO ROll: "};

// The inside of the big frame, which the powers pages reuse.
constexpr int INSIDELEFT = 2, INSIDETOP = 2, INSIDERIGHT = 79, INSIDEBOTTOM = 19;
// The name's field between the two vertical lines of the first page.
constexpr int NAMELEFT = 19, NAMERIGHT = 38;

// text from column on, cut at column last, so a long text (a name from a group file can
// be longer than its field) never runs over a line or a frame.
void writeUpTo(TTEXTSCREEN& s, int column, int last, int row, std::string_view text) {
    // Both ends count: the name's field 19..38 gives 38 - 19 + 1 = 20 characters. Without the max,
    // a last left of column would turn into a huge unsigned count and let the whole text through.
    s.write(column, row, text.substr(0, static_cast<std::size_t>(std::max(0, last - column + 1))));
}

void drawFrames(TTEXTSCREEN& s) {
    s.TEXTATTR = WHITETEXT;
    s.clear(1, 1, 80, 24);
    DRAWBOX(s, 1, 1, 80, 20, DOUBLEBOX);
    DRAWBOX(s, 1, 21, 80, 23, DOUBLEBOX);
    for (int row = 2; row <= 19; ++row) {
        s.put(18, row, VERTICALLINE, s.TEXTATTR);
        s.put(39, row, VERTICALLINE, s.TEXTATTR);
    }
    for (int column = 19; column <= 38; ++column) {
        s.put(column, 3, HORIZONTALLINE, s.TEXTATTR);
        s.put(column, 8, HORIZONTALLINE, s.TEXTATTR);
    }
    for (int column = 2; column <= 17; ++column) s.put(column, 15, HORIZONTALLINE, s.TEXTATTR);
}

void drawNumbers(TTEXTSCREEN& s, const CHAREXTENDEDTYPE& p, std::string_view name) {
    s.TEXTATTR = YELLOWTEXT;
    s.write(2, 2, "Characteristics");
    for (std::size_t i = 0; i < CHARACTERISTICLABELS.size(); ++i)
        s.write(2, 3 + static_cast<int>(i), statText(p.STATS[i]) + " " + std::string(CHARACTERISTICLABELS[i]));
    s.write(40, 2, "Disadvantages");
    for (std::size_t i = 0; i < p.DISADS.size(); ++i) s.write(40, 3 + static_cast<int>(i), p.DISADS[i]);
    // STATS 13..16 are at indexes 12..15 and land on rows 4..7, between the lines on rows 3 and 8.
    for (std::size_t i = 0; i < DEFENSES.size(); ++i)
        s.write(19, 4 + static_cast<int>(i), DEFENSES[i] + statText(p.STATS[12 + i]));
    for (std::size_t i = 0; i < ROLLS.size(); ++i)
        s.write(2, 16 + static_cast<int>(i), ROLLS[i] + std::to_string(p.STATS[16 + i]));
    writeUpTo(s, NAMELEFT, NAMERIGHT, 2, name);
}

void drawPowers(TTEXTSCREEN& s, const CHAREXTENDEDTYPE& p, const std::string& heading, std::size_t first,
                std::size_t last) {
    // This also wipes the first page's dividing lines; the frame and the key prompt on row 22 stay
    // for the powers pages.
    s.clear(INSIDELEFT, INSIDETOP, INSIDERIGHT, INSIDEBOTTOM);
    writeUpTo(s, 4, INSIDERIGHT, INSIDETOP, heading);
    int row = INSIDETOP + 1;
    // first and last count powers from 1, hence i - 1. Powers 1..13 fill rows 3..15 and 14..25
    // rows 3..14, inside the frame.
    for (std::size_t i = first; i <= last; ++i) s.write(4, row++, p.POWERS[i - 1]);
}

}  // namespace

void SHOWTEXTPROFILE(TTEXTSCREEN& screen, const CHAREXTENDEDTYPE& profile, std::string_view name) {
    drawFrames(screen);
    drawNumbers(screen, profile, name);
    screen.TEXTATTR = WHITETEXT;
    screen.write(27, 22, "Hit Any Key to Continue");
    screen.waitKey();
    drawPowers(screen, profile, "Powers:  " + std::string(name), 1, 13);
    screen.waitKey();
    drawPowers(screen, profile, "Powers: " + std::string(name), 14, 25);
    screen.waitKey();
}

}  // namespace charfiles
