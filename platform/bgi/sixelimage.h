#pragma once
// The canvas as a sixel image (libsixel): its 16 colours as the palette, every pixel
// its own colour number, no dithering. The bytes start with the DCS introducer and end
// with the string terminator, ready to be written to a terminal.
#include <string>
#include <vector>

#include "platform/bgi/canvas.h"

namespace bgi {

// The sixel bytes, every pixel drawn as a square of scale by scale; empty when libsixel
// fails (out of memory).
std::string encodeSixel(const TCanvas& canvas, int scale = 1);

// The sixel bytes of the canvas shrunk to width by height pixels (each at most the
// canvas's own): every pixel of the smaller picture takes the colour that stands out in
// the part of the canvas it covers, so one-pixel lines and stroked text stay visible.
std::string encodeSixelShrunk(const TCanvas& canvas, int width, int height);

// The colour numbers of the canvas shrunk to width by height: a pixel whose part of the
// canvas holds any colour but the picture's background takes the most frequent such
// colour there, else the background (the colour most of the canvas has).
std::vector<unsigned char> shrunkPixels(const TCanvas& canvas, int width, int height);

}  // namespace bgi
