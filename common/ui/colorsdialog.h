#pragma once
// Options > Colors of both windowed programs: the view layer's colour selection dialog
// over the application palette and the programs' colour groups.
#include <cstdint>
#include <optional>

#include "platform/tv/palette.h"
#include "platform/tv/program.h"

namespace common {

// Runs the dialog (with help context helpCtx) on the current palette. On Ok the edited
// palette replaces the application's, the screen is redrawn, and the edited palette is
// returned for the caller to keep; Cancel changes nothing and returns none.
std::optional<tv::TPalette> chooseColors(tv::TProgram& app, std::uint16_t helpCtx);

}  // namespace common
