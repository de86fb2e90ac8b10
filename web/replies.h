#pragma once
// What the program tells a page: small JSON objects with a "type", built here and
// nowhere else. Texts are UTF-8.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dice/result.h"

namespace web {

// The tone a segment step plays on the pages, as the remote terminal plays it.
enum class TSTEPTONE { none, rising, falling, alarm };

std::string joinedReply(std::string_view token, std::string_view name, bool autoSend);
std::string refusedReply(std::string_view text);
std::string leftReply();
std::string linkReply(bool up);
std::string segmentReply(int segment, int turn, TSTEPTONE tone);
std::string playersReply(const std::vector<std::string>& names);
// A result as the Dice window shows it, marked as the game master's or the page's own.
std::string diceReply(const dice::TDICERESULT& result, bool fromGameMaster, bool sent);
// A chat panel: open (general or private), whether this page may type, and its text.
std::string chatReply(bool open, bool isPrivate, bool mayType, std::string_view text);
std::string messageReply(std::string_view text);

}  // namespace web
