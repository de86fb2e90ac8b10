#pragma once
// The canvas as a sixel image (libsixel): its 16 colours as the palette, every pixel
// its own colour number, no dithering. The bytes start with the DCS introducer and end
// with the string terminator, ready to be written to a terminal.
#include <string>

#include "platform/bgi/canvas.h"

namespace bgi {

// The sixel bytes, every pixel drawn as a square of scale by scale; empty when libsixel
// fails (out of memory).
std::string encodeSixel(const TCanvas& canvas, int scale = 1);

}  // namespace bgi
