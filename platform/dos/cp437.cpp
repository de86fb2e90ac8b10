/*
 * Converts between CP437 bytes, Unicode code points and UTF-8. Two tables hold the glyphs outside
 * plain ASCII: toUnicode indexes them and fromUnicode searches them backwards, so both directions
 * stay in step. The name functions build on the UTF-8 decoder, walking a file name one displayed
 * character at a time and taking a byte that does not decode as a character of its own.
 */
#include "platform/dos/cp437.h"

#include <array>

namespace dos::cp437 {
namespace {

// Glyphs of bytes 0..31 and 127..255; 32..126 are ASCII.
constexpr std::array<char32_t, 32> kLow = {
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
};

// Entry i belongs to byte 127 + i: byte 130 is entry 3, 'é'. An entry moved or dropped shifts the
// meaning of the bytes after it.
constexpr std::array<char32_t, 129> kHigh = {
    U'⌂',
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U'\u00A0',
};

// Look-alikes that keyboards and input methods produce for glyphs of the table.
struct Alias {
    char32_t cp;
    std::uint8_t byte;
};
constexpr std::array<Alias, 4> kAliases = {{
    {U'β', 225},       // Greek beta for the sharp s glyph
    {U'μ', 230},       // Greek mu for the micro sign
    {U'\u2126', 234},  // ohm sign for omega
    {U'∈', 238},       // element-of for epsilon
}};

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

char32_t toUnicode(std::uint8_t b) {
    if (b < 32) return kLow[b];
    if (b < 127) return b;
    return kHigh[b - 127];
}

// Byte 0 shares its blank with the space, so a space gives 32 and only code point 0 gives 0.
// U+007F gives nothing, because byte 127 stands for the house glyph.
std::optional<std::uint8_t> fromUnicode(char32_t cp) {
    if (cp >= 32 && cp < 127) return static_cast<std::uint8_t>(cp);
    if (cp == 0) return 0;
    for (int b = 1; b < 32; ++b)
        if (kLow[b] == cp) return static_cast<std::uint8_t>(b);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp) return static_cast<std::uint8_t>(127 + i);
    for (const Alias& a : kAliases)
        if (a.cp == cp) return a.byte;
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    auto put = [&out](unsigned v) { out.push_back(static_cast<char>(v)); };
    if (cp < 0x80) {
        put(cp);
    } else if (cp < 0x800) {
        // U+00E9 becomes 0xC3 0xA9: the top bits 3 go into the lead, the low six bits 0x29 into
        // the second byte.
        put(0xC0 | (cp >> 6));
        put(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        put(0xE0 | (cp >> 12));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    } else {
        put(0xF0 | (cp >> 18));
        put(0x80 | ((cp >> 12) & 0x3F));
        put(0x80 | ((cp >> 6) & 0x3F));
        put(0x80 | (cp & 0x3F));
    }
}

int utf8Length(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead < 0xC2) return 0;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    if (lead < 0xF5) return 4;
    return 0;
}

std::optional<char32_t> decodeUtf8(std::string_view seq) {
    if (seq.empty()) return std::nullopt;
    const auto lead = static_cast<std::uint8_t>(seq[0]);
    const int len = utf8Length(lead);
    if (len == 0 || static_cast<std::size_t>(len) != seq.size()) return std::nullopt;
    if (len == 1) return lead;
    // The mask strips the length marker from the lead. For 0xC3 0xA9 len is 2, the mask 0x1F
    // leaves 3, and (3 << 6) | 0x29 is 0xE9.
    char32_t cp = lead & (0x7F >> len);
    for (int i = 1; i < len; ++i) {
        const auto c = static_cast<std::uint8_t>(seq[i]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        cp = (cp << 6) | (c & 0x3F);
    }
    // Indexed by sequence length: a smaller value would have fitted a shorter form. 0xE0 0x80 0xAF
    // decodes to 0x2F, below 0x800, and is refused.
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kSmallest[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    return cp;
}

std::string toUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) appendUtf8(out, toUnicode(static_cast<std::uint8_t>(c)));
    return out;
}

std::size_t nameCharLength(std::string_view name, std::size_t pos) {
    if (pos >= name.size()) return 0;
    const auto len = static_cast<std::size_t>(utf8Length(static_cast<std::uint8_t>(name[pos])));
    // A sequence cut off by the end of the name counts as one byte, as does a malformed one. The
    // result is at least 1 inside the name, which is what lets the loop in nameGlyphs end.
    return len > 1 && pos + len <= name.size() && decodeUtf8(name.substr(pos, len)) ? len : 1;
}

std::uint8_t nameGlyph(std::string_view name, std::size_t pos) {
    const std::size_t len = nameCharLength(name, pos);
    if (len <= 1) return len == 1 ? static_cast<std::uint8_t>(name[pos]) : ' ';
    // The dereference relies on nameCharLength returning more than 1 only for a sequence that
    // decodes.
    return fromUnicode(*decodeUtf8(name.substr(pos, len))).value_or('?');
}

std::string nameGlyphs(std::string_view name) {
    std::string shown;
    for (std::size_t pos = 0; pos < name.size(); pos += nameCharLength(name, pos))
        shown += static_cast<char>(nameGlyph(name, pos));
    return shown;
}

std::string nameChar(std::uint8_t typed) {
    std::string out;
    // Bytes below 0x80 go in unchanged, not as their glyphs: 13 stays a control byte instead of
    // becoming a note sign, while 130 becomes the two bytes of 'é'.
    appendUtf8(out, typed < 0x80 ? char32_t{typed} : toUnicode(typed));
    return out;
}

}  // namespace dos::cp437
