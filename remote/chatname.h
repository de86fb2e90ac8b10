#pragma once
// The file name of a private chat: the first 8 characters of the player's name and
// ".CHT". The name came from the wire, so it may never name a path outside the current
// directory or a hidden file: '/', NUL and other control bytes, and leading dots,
// become '_'. Blanks stay, as the peer forms the same name.
#include <string>
#include <string_view>

namespace remote {

std::string chatFileName(std::string_view playerName);

}  // namespace remote
