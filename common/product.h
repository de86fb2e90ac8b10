#pragma once
// The names the programs are known by outside: the product and its version, the per-user
// settings directory the windowed programs share ($XDG_CONFIG_HOME/vorn) and the
// environment variable that picks their sound output.
#include <string_view>

namespace common {

inline constexpr std::string_view PRODUCTVERSION = "VORN 2.0";
inline constexpr std::string_view SETTINGSDIRNAME = "vorn";
inline constexpr const char* SOUNDVARIABLE = "VORN_SOUND";

}  // namespace common
