#pragma once
// Path expansion and splitting, the program's own directory, and where the settings
// files live. Paths are absolute POSIX paths; letter case is never changed.
#include <string>
#include <string_view>

namespace dos {

// The current working directory ("/" if it cannot be determined).
std::string currentDirectory();

// `path` made absolute against `base` (itself absolute), with "." and ".." components
// and repeated or trailing slashes removed. An empty path expands to base.
std::string expandPath(std::string_view path, std::string_view base);
// The same against the current directory.
std::string expandPath(std::string_view path);

// A path split like DOS FSplit: dir keeps its trailing '/', ext keeps its leading '.',
// and dir + name + ext is the original path. A name that starts with '.' and has no
// other dot has no extension.
struct PathParts {
    std::string dir;
    std::string name;
    std::string ext;
};
PathParts splitPath(std::string_view path);

// dir and name joined with exactly one '/' (name alone when dir is empty).
std::string joinPath(std::string_view dir, std::string_view name);

// The full path of the running program, from /proc/self/exe; empty if unavailable.
std::string programPath();
// The directory of the running program (without trailing '/'); the current directory
// if the program's path is unavailable.
std::string programDirectory();

// Where the settings files of the program called `product` live: the program directory
// when it is writable, otherwise <xdgConfigHome>/<product>, or <home>/.config/<product>
// when xdgConfigHome is empty or not absolute. With neither usable the program directory
// is kept.
std::string chooseSettingsDirectory(const std::string& programDir, bool programDirWritable,
                                    std::string_view xdgConfigHome, std::string_view home,
                                    std::string_view product);
// The same for this process, from $XDG_CONFIG_HOME and $HOME; a per-user directory
// chosen is created (mode 0700) when missing.
std::string settingsDirectory(std::string_view product);

}  // namespace dos
