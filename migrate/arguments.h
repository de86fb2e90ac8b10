#pragma once
// The converter's command line, MIGRATOR OLDFILE[.CHR] [NEWFILE.CHR], turned into the four
// paths it works on.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace migrate {

inline constexpr std::string_view USAGE = "Correct Usage:  MIGRATOR OLDFILE[.CHR] [NEWFILE.CHR]";

// Temporary outputs of an in-place conversion, in the old file's directory.
inline constexpr std::string_view TEMPCHRNAME = "VORNCHR.TMP";
inline constexpr std::string_view TEMPEXTNAME = "VORNEXT.TMP";

struct MIGRATIONPATHS {
    std::string FILENAMEIN;   // old character file
    std::string FILEEXTIN;    // its profiles
    std::string FILENAMEOUT;  // new character file (the temporary one when in place)
    std::string FILEEXTOUT;   // new profiles (likewise)
    bool INPLACE = false;     // one argument: the outputs replace the old files at the end
};

// The paths for the arguments (program name excluded), expanded against `cwd`; nothing
// when the arguments are unusable: none, three or more, an empty one, or an old file
// whose extension is neither empty nor ".CHR" (in any letter case).
std::optional<MIGRATIONPATHS> formPaths(std::span<const std::string> args, std::string_view cwd);

}  // namespace migrate
