#pragma once
// MIGRATOR OLDFILE[.CHR] [NEWFILE.CHR]: converts a character file of the obsolete 26-byte
// format, with its extended profiles, into a version 2.0 character file and ".EXT",
// in place or under a new name.
#include <span>
#include <string>

#include "migrate/console.h"

namespace migrate {

inline constexpr int EXITCONVERTED = 0;
inline constexpr int EXITSTOPPED = 1;  // usage, already converted, declined, or refused

// Runs the converter on the arguments after the program name; returns the exit code.
int runMigrator(std::span<const std::string> args, Console& console);

}  // namespace migrate
