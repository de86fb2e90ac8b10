#pragma once
// The canvas as a PNG file (libpng): an indexed image whose palette holds the 16
// colours, the background in entry 0.
#include <string>

#include "platform/bgi/canvas.h"

namespace bgi {

// Writes the file beside its final name first and renames it over `path`, so a failed
// write leaves whatever file was there untouched. Returns an empty text, or what failed.
std::string writePng(const TCanvas& canvas, const std::string& path);

}  // namespace bgi
