/*
 * Stores colour numbers and turns them into RGB only on request, through a palette built from the
 * current background. Lines are drawn through putPixel, which clips each point, so their ends may
 * lie outside the canvas.
 */
#include "platform/bgi/canvas.h"

#include <algorithm>
#include <cstdlib>

namespace bgi {

TCanvas::TCanvas(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void TCanvas::clear() { std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0}); }

void TCanvas::putPixel(int x, int y, std::uint8_t colour) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // The mask keeps stored numbers in 0..15, since rgb() uses them as palette indexes.
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = colour & 15;
}

std::uint8_t TCanvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void TCanvas::line(int x1, int y1, int x2, int y2, std::uint8_t colour, int thickness) {
    const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
    const bool steep = -dy > dx;
    const int half = thickness >= 3 ? 1 : 0;
    int err = dx + dy;
    for (int x = x1, y = y1;;) {
        for (int o = -half; o <= half; ++o) steep ? putPixel(x + o, y, colour) : putPixel(x, y + o, colour);
        if (x == x2 && y == y2) break;
        // Taken once, so both tests see the same error and a step can be diagonal. From (0,0) to
        // (3,1) this plots (0,0), (1,0), (2,1), (3,1).
        const int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x += sx; }
        if (e2 <= dx) { err += dx; y += sy; }
    }
}

std::array<TRgb, COLOURCOUNT> TCanvas::palette() const {
    auto colours = DEFAULTPALETTE;
    colours[0] = DEFAULTPALETTE[background_];
    return colours;
}

TRgb TCanvas::rgb(int x, int y) const { return palette()[pixel(x, y)]; }

}  // namespace bgi
