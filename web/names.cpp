#include "web/names.h"

#include <cstdint>
#include <vector>

#include "platform/tv/cp437.h"

namespace web {

namespace {

bool isControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029; }

// The code points of a whole UTF-8 text, or nothing when it is malformed.
std::optional<std::vector<char32_t>> codePoints(std::string_view text) {
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < text.size();) {
        const int length = tv::cp437::utf8Length(static_cast<std::uint8_t>(text[pos]));
        if (length == 0 || pos + static_cast<std::size_t>(length) > text.size()) return std::nullopt;
        const auto cp = tv::cp437::decodeUtf8(text.substr(pos, static_cast<std::size_t>(length)));
        if (!cp) return std::nullopt;
        out.push_back(*cp);
        pos += static_cast<std::size_t>(length);
    }
    return out;
}

}  // namespace

std::optional<std::string> cleanName(std::string_view typed) {
    auto points = codePoints(typed);
    if (!points) return std::nullopt;
    std::size_t first = 0;
    std::size_t last = points->size();
    while (first < last && (*points)[first] == U' ') ++first;
    while (last > first && (*points)[last - 1] == U' ') --last;
    if (last - first > NAMEMAX) last = first + NAMEMAX;
    while (last > first && (*points)[last - 1] == U' ') --last;  // a cut can end on a blank
    if (first == last) return std::nullopt;
    std::string name;
    for (std::size_t i = first; i < last; ++i) {
        const char32_t cp = (*points)[i];
        // The glyphs of the control bytes (a smiley is byte 1) are refused as well: the
        // other side may take the byte for what it controls.
        const auto b = tv::cp437::fromUnicode(cp);
        if (isControl(cp) || !b || *b < 0x20 || *b == 0x7F) return std::nullopt;
        tv::cp437::appendUtf8(name, cp);
    }
    return name;
}

std::string nameToCp437(std::string_view utf8) {
    std::string out;
    const auto points = codePoints(utf8);
    if (!points) return out;
    for (const char32_t cp : *points) {
        if (const auto b = tv::cp437::fromUnicode(cp)) out.push_back(static_cast<char>(*b));
    }
    return out;
}

std::string cp437ToUtf8(std::string_view cp437) { return tv::cp437::toUtf8(cp437); }

std::string chatTextToUtf8(std::string_view cp437) {
    std::string out;
    for (std::size_t i = 0; i < cp437.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(cp437[i]);
        if (b == '\r') {
            out += '\n';
            if (i + 1 < cp437.size() && cp437[i + 1] == '\n') ++i;
        } else if (b == '\n' || b == '\t') {
            out += static_cast<char>(b);
        } else {
            tv::cp437::appendUtf8(out, tv::cp437::toUnicode(b));
        }
    }
    return out;
}

}  // namespace web
