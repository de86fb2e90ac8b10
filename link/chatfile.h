#pragma once
// The file a private chat is kept in: the first 8 characters of the player's name and
// ".CHT", in the current directory. The name is CP437 text; on disk it is its UTF-8
// form, as every file name ("Zoë Müll.CHT"). The name may have come over the wire, so a
// byte that could reach another directory or hide the file ('/', NUL and other control
// bytes, dots at the start) becomes '_'; blanks stay ("Al      .CHT"), as the peer
// expects.
#include <string>
#include <string_view>

namespace comlink {

std::string chatFileName(std::string_view playerName);

}  // namespace comlink
