#pragma once
// MIGRATOR OLDFILE[.CHR] [NEWFILE.CHR]: converts a character file of the obsolete 26-byte
// format, with its extended profiles, into a version 2.0 character file and ".EXT",
// in place or under a new name.
#include <cstdint>
#include <span>
#include <string>

#include "migrate/console.h"

namespace migrate {

inline constexpr int EXITCONVERTED = 0;
inline constexpr int EXITSTOPPED = 1;  // usage, already converted, declined, or refused

// The most records an old file may hold. Converting holds 32 bytes for each, so this
// keeps a run's memory under about 140 MB.
inline constexpr std::int64_t MAXOLDRECORDS = std::int64_t{1} << 22;

// Runs the converter on the arguments after the program name; returns the exit code.
int runMigrator(std::span<const std::string> args, Console& console);

}  // namespace migrate
