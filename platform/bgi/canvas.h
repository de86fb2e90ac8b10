#pragma once
// TCanvas: the picture of a graphics mode, one colour number (0..15) per pixel, origin
// at the top left. Pixel 0 shows the background colour, as on the adapters, where
// setting the background changes what colour 0 looks like. Drawing outside is clipped.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/bgi/colors.h"

namespace bgi {

class TCanvas {
public:
    TCanvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Every pixel back to colour 0.
    void clear();
    void putPixel(int x, int y, std::uint8_t colour);
    // The colour number at (x, y); 0 outside.
    std::uint8_t pixel(int x, int y) const;
    // A straight line of both end points, thickness 1 or 3 pixels (a thick line widens
    // across its direction: up and down for a flat one, left and right for a steep one).
    void line(int x1, int y1, int x2, int y2, std::uint8_t colour, int thickness);

    void setBackground(std::uint8_t colour) { background_ = colour & 15; }
    std::uint8_t background() const { return background_; }
    // What pixel (x, y) looks like: its colour, or the background for colour 0.
    TRgb rgb(int x, int y) const;
    // The colours the pixel numbers stand for, the background in entry 0.
    std::array<TRgb, COLOURCOUNT> palette() const;
    // The colour numbers, row by row.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> pixels_;
    std::uint8_t background_ = BLACK;
};

}  // namespace bgi
