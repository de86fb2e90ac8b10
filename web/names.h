#pragma once
// A player's name as a page types it (UTF-8) and as the link carries it (CP437, at most
// the 15 bytes of the wire's name field).
#include <optional>
#include <string>
#include <string_view>

namespace web {

inline constexpr std::size_t NAMEMAX = 15;

// The name a page asked for, made fit for the table: blanks at both ends dropped, cut
// to NAMEMAX characters. Nothing when the text is not UTF-8, holds a control character
// or a character the PC character set cannot show, or is empty once trimmed.
std::optional<std::string> cleanName(std::string_view typed);

// A clean name's CP437 bytes, for the link; and the way back, for the pages.
std::string nameToCp437(std::string_view utf8);
std::string cp437ToUtf8(std::string_view cp437);
// A chat's CP437 text for a page: its line breaks (CR LF, CR or LF) are "\n", tabs stay.
std::string chatTextToUtf8(std::string_view cp437);

}  // namespace web
