#pragma once
// Guards a conversion against writing over what it reads: creating an output empties it,
// so an output that is the old character file or its profiles (under any name, letter
// case or link) would destroy the input before it was read.
#include <optional>
#include <string>

#include "migrate/arguments.h"

namespace migrate {

// Why the outputs of `paths` cannot be written safely, or nothing when they can: an
// output is the old character file or the old profile file, or both outputs are one file.
std::optional<std::string> findClash(const MIGRATIONPATHS& paths);

}  // namespace migrate
