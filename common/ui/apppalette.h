#pragma once
// Both programs' application palette: the view layer's palette for the kind of
// screen, followed by the eight entries of the help window (71 entries in all).
#include <cstddef>

#include "platform/tv/palette.h"
#include "platform/tv/program.h"

namespace common {

inline constexpr std::size_t HELPPALETTESIZE = 8;
inline constexpr std::size_t APPPALETTESIZE = tv::TProgram::appPaletteSize + HELPPALETTESIZE;

tv::TPalette GETPALETTE(tv::AppPalette kind);

}  // namespace common
