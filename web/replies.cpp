#include "web/replies.h"

#include <nlohmann/json.hpp>

#include "dice/dicewindow.h"

namespace web {

namespace {

using nlohmann::json;

// Texts that come from the wire may hold any byte; a page gets valid UTF-8 whatever they are.
std::string dump(const json& object) { return object.dump(-1, ' ', false, json::error_handler_t::replace); }

const char* toneName(TSTEPTONE tone) {
    switch (tone) {
    case TSTEPTONE::rising: return "rising";
    case TSTEPTONE::falling: return "falling";
    case TSTEPTONE::alarm: return "alarm";
    case TSTEPTONE::none: break;
    }
    return "";
}

}  // namespace

std::string joinedReply(std::string_view token, std::string_view name, bool autoSend) {
    return dump({{"type", "joined"}, {"token", token}, {"name", name}, {"autoSend", autoSend}});
}

std::string refusedReply(std::string_view text) { return dump({{"type", "refused"}, {"text", text}}); }

std::string leftReply() { return dump({{"type", "left"}}); }

std::string linkReply(bool up) { return dump({{"type", "link"}, {"on", up}}); }

std::string segmentReply(int segment, int turn, TSTEPTONE tone) {
    return dump({{"type", "segment"}, {"segment", segment}, {"turn", turn}, {"tone", toneName(tone)}});
}

std::string playersReply(const std::vector<std::string>& names) {
    return dump({{"type", "players"}, {"names", names}});
}

std::string diceReply(const dice::TDICERESULT& result, bool fromGameMaster, bool sent) {
    const dice::DICEWINROWTEXTS rows = dice::DICEWINDOWROWS(result);
    return dump({{"type", "dice"},
                 {"rows", rows},
                 {"kind", std::string(1, result.DICETYPE)},
                 {"stun", result.STUNSTR},
                 {"body", result.BODYSTR},
                 {"gm", fromGameMaster},
                 {"sent", sent}});
}

std::string chatReply(bool open, bool isPrivate, bool mayType, std::string_view text) {
    return dump({{"type", "chat"}, {"open", open}, {"private", isPrivate}, {"mayType", mayType}, {"text", text}});
}

std::string messageReply(std::string_view text) { return dump({{"type", "message"}, {"text", text}}); }

}  // namespace web
