#pragma once
// The names the windowed programs are known by outside: the per-user settings directory
// they share ($XDG_CONFIG_HOME/vorn) and the environment variable that picks their sound
// output.
#include <string_view>

namespace common {

inline constexpr std::string_view SETTINGSDIRNAME = "vorn";
inline constexpr const char* SOUNDVARIABLE = "VORN_SOUND";

}  // namespace common
