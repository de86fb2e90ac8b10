/*
 * Builds text, blank areas and box frames from single cells sent through the screen's virtual put,
 * in the colours TEXTATTR holds at the time of the call.
 */
#include "charfiles/scrpak.h"

#include <array>

namespace charfiles {
namespace {

struct BoxChars {
    std::uint8_t topLeft, topRight, bottomRight, bottomLeft, horizontal, vertical;
};
constexpr std::array<BoxChars, 2> BOXES = {{
    {218, 191, 217, 192, 196, 179},  // single
    {201, 187, 188, 200, 205, 186},  // double
}};

}  // namespace

void TTEXTSCREEN::write(int column, int row, std::string_view text) {
    // Text does not wrap; it runs on past the right edge, where put ignores it.
    for (char c : text) put(column++, row, static_cast<std::uint8_t>(c), TEXTATTR);
}

void TTEXTSCREEN::clear(int left, int top, int right, int bottom) {
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) put(column, row, ' ', TEXTATTR);
}

void DRAWBOX(TTEXTSCREEN& screen, int x1, int y1, int x2, int y2, int style) {
    if (style != SINGLEBOX && style != DOUBLEBOX) return;
    // The check above keeps this index at 0 or 1.
    const BoxChars& b = BOXES[static_cast<std::size_t>(style - 1)];
    const std::uint8_t a = screen.TEXTATTR;
    // The corners are left out of both loops, so a box two columns wide has no horizontal stretch
    // at all.
    for (int x = x1 + 1; x <= x2 - 1; ++x) {
        screen.put(x, y1, b.horizontal, a);
        screen.put(x, y2, b.horizontal, a);
    }
    for (int y = y1 + 1; y <= y2 - 1; ++y) {
        screen.put(x1, y, b.vertical, a);
        screen.put(x2, y, b.vertical, a);
    }
    screen.put(x1, y1, b.topLeft, a);
    screen.put(x2, y1, b.topRight, a);
    screen.put(x2, y2, b.bottomRight, a);
    screen.put(x1, y2, b.bottomLeft, a);
}

}  // namespace charfiles
