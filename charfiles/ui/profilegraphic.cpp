/*
 * Paints a character's extended record onto a graphics surface in one pass: frames first, then the
 * title and headings, then the numbers and lines of text. The layout is built on fixed pixel
 * coordinates, so the box and line tables and the text offsets have to be changed together.
 * Colour, line thickness, font and justification persist in the surface, so a drawing call uses
 * whatever was set last before it.
 */
#include "charfiles/ui/profilegraphic.h"

#include <array>
#include <string>

#include "charfiles/profiles.h"

namespace charfiles {
namespace {

constexpr std::array<const char*, 4> ROLLS = {"PER: ", "DEX: ", "INT: ", "EGO: "};

struct TBox {
    int left, top, right, bottom;
};
constexpr std::array<TBox, 6> THINBOXES = {{
    {1, 1, 100, 141}, {1, 141, 315, 348}, {315, 40, 640, 348},
    {440, 1, 640, 40}, {100, 1, 200, 141}, {100, 60, 200, 70},
}};
constexpr std::array<TBox, 5> LINES = {{
    {1, 153, 315, 153}, {1, 15, 200, 15}, {1, 348, 640, 348}, {200, 40, 640, 40}, {315, 52, 640, 52},
}};

// A heading whose middle is at x.
void centredOn(bgi::TGraph& g, int x, int y, std::string_view text) { g.outTextXY(x - g.textWidth(text) / 2, y, text); }

// Left-justified text at (x, y), cut after its last character that ends before the thick
// right border, so a long power or name stops short of the frame.
void clippedAtBorder(bgi::TGraph& g, int x, int y, std::string_view text) {
    // On a picture 640 wide getMaxX is 639, so with a border 3 thick the text may reach x = 636,
    // which leaves 311 pixels for a power starting at 325. Text with no room at all ends up empty.
    const int right = g.getMaxX() - bgi::THICKWIDTH;
    while (!text.empty() && x + g.textWidth(text) > right) text.remove_suffix(1);
    g.outTextXY(x, y, text);
}

}  // namespace

void DRAWGRAPHICPROFILE(bgi::TGraph& g, const CHAREXTENDEDTYPE& p, std::string_view name) {
    g.setColor(bgi::WHITE);
    g.setBkColor(bgi::BLUE);
    g.setLineThickness(bgi::THICKWIDTH);
    g.rectangle(1, 1, g.getMaxX(), 348);
    g.setLineThickness(bgi::NORMWIDTH);
    for (const TBox& b : THINBOXES) g.rectangle(b.left, b.top, b.right, b.bottom);
    for (const TBox& l : LINES) g.line(l.left, l.top, l.right, l.bottom);

    g.setColor(bgi::YELLOW);
    g.setTextStyle(bgi::TRIPLEXFONT, 5);
    g.setTextJustify(bgi::CENTERTEXT, bgi::VCENTERTEXT);
    g.outTextXY(315, 17, "VORN");

    g.setTextStyle(bgi::SMALLFONT, 4);
    g.setTextJustify(bgi::LEFTTEXT, bgi::VCENTERTEXT);
    // centredOn subtracts half the width measured in the current font, so these calls rely on the
    // font and the left justification set just above.
    centredOn(g, 50, 7, "CHARACTERISTICS");
    centredOn(g, 150, 7, "DEFENSES");
    centredOn(g, 150, 64, "ROLLS");
    g.outTextXY(10, 146, "DISADVANTAGES");
    g.outTextXY(325, 45, "POWERS");

    for (std::size_t i = 1; i <= CHARACTERISTICLABELS.size(); ++i) {
        const std::string line = statText(p.STATS[i - 1]) + "  " + std::string(CHARACTERISTICLABELS[i - 1]);
        g.outTextXY(10, 12 + 10 * static_cast<int>(i), line);
    }
    for (int i = 1; i <= 25; ++i) clippedAtBorder(g, 325, 50 + 10 * i, p.POWERS[static_cast<std::size_t>(i - 1)]);
    for (int i = 1; i <= 15; ++i) g.outTextXY(10, 151 + 10 * i, p.DISADS[static_cast<std::size_t>(i - 1)]);

    g.setTextStyle(bgi::SMALLFONT, 5);
    clippedAtBorder(g, 450, 10, name);
    g.setTextStyle(bgi::SMALLFONT, 4);
    g.outTextXY(108, 22, "PD:" + statText(p.STATS[12]));
    g.outTextXY(158, 22, "ED:" + statText(p.STATS[14]));
    g.outTextXY(108, 45, "rPD:" + statText(p.STATS[13]));
    g.outTextXY(158, 45, "rED:" + statText(p.STATS[15]));
    // r = 0..3 takes STATS[16..19] to y = 80, 95, 110 and 125, so ROLLS must keep the record's
    // order.
    for (std::size_t r = 0; r < ROLLS.size(); ++r)
        g.outTextXY(110, 80 + 15 * static_cast<int>(r), ROLLS[r] + statText(p.STATS[16 + r]));
}

}  // namespace charfiles
