#include "web/requests.h"

#include <nlohmann/json.hpp>

#include "platform/tv/cp437.h"

namespace web {

namespace {

using nlohmann::json;

constexpr std::size_t EXPRESSIONMAX = 8;
// Bounds of the texts a page sends; a name longer than this is refused, not cut.
constexpr std::size_t NAMEBYTESMAX = 64;
constexpr std::size_t CODEMAX = 32;
constexpr std::size_t TOKENMAX = 64;

// The string field `key`, at most `max` bytes; nothing when absent or of another kind.
std::optional<std::string> text(const json& object, const char* key, std::size_t max) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    std::string value = it->get<std::string>();
    if (value.size() > max) return std::nullopt;
    return value;
}

// A missing code is an empty one: a table without a code asks for none.
std::optional<std::string> code(const json& object) {
    if (!object.contains("code")) return std::string();
    return text(object, "code", CODEMAX);
}

std::optional<TPAGEREQUEST> key(const json& object) {
    if (const auto named = text(object, "key", 16)) {
        if (*named == "Enter") return TKEYREQUEST{TKEYREQUEST::Named::enter};
        if (*named == "Backspace") return TKEYREQUEST{TKEYREQUEST::Named::backspace};
        return std::nullopt;
    }
    const auto character = text(object, "char", 4);
    if (!character || character->empty()) return std::nullopt;
    const auto cp = tv::cp437::decodeUtf8(*character);
    if (!cp || *cp < 0x20 || (*cp >= 0x7F && *cp < 0xA0)) return std::nullopt;
    return TKEYREQUEST{TKEYREQUEST::Named::none, *cp};
}

std::optional<TPAGEREQUEST> request(const json& object) {
    const auto type = text(object, "type", 16);
    if (!type) return std::nullopt;
    if (*type == "join") {
        auto name = text(object, "name", NAMEBYTESMAX);
        auto tableCode = code(object);
        if (!name || !tableCode) return std::nullopt;
        return TJOINREQUEST{std::move(*name), std::move(*tableCode)};
    }
    if (*type == "resume") {
        auto token = text(object, "token", TOKENMAX);
        auto tableCode = code(object);
        if (!token || !tableCode) return std::nullopt;
        return TRESUMEREQUEST{std::move(*token), std::move(*tableCode)};
    }
    if (*type == "leave") return TLEAVEREQUEST{};
    if (*type == "roll") {
        auto expression = text(object, "expr", EXPRESSIONMAX);
        if (!expression) return std::nullopt;
        return TROLLREQUEST{std::move(*expression)};
    }
    if (*type == "step") {
        const auto step = text(object, "key", 3);
        if (!step) return std::nullopt;
        if (*step == "+" || *step == "-") return TSTEPREQUEST{(*step)[0]};
        if (*step == "Esc") return TSTEPREQUEST{27};
        return std::nullopt;
    }
    if (*type == "send") return TSENDDICEREQUEST{};
    if (*type == "autosend") {
        const auto it = object.find("on");
        if (it == object.end() || !it->is_boolean()) return std::nullopt;
        return TAUTOSENDREQUEST{it->get<bool>()};
    }
    if (*type == "key") return key(object);
    if (*type == "closechat") return TCLOSECHATREQUEST{};
    return std::nullopt;
}

}  // namespace

std::optional<TPAGEREQUEST> parseRequest(std::string_view text) {
    if (text.size() > MESSAGEMAX) return std::nullopt;
    const json object = json::parse(text, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    return request(object);
}

}  // namespace web
