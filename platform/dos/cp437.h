#pragma once
// The PC character set (code page 437) at the terminal edge: every byte has a glyph
// (the control range 1..31 shows the PC symbols, 179..218 the box drawing set), and a
// typed Unicode character is taken only when it has a CP437 form.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dos::cp437 {

// The Unicode code point that shows byte b. Byte 0 shows as a blank.
char32_t toUnicode(std::uint8_t b);

// The CP437 byte of code point cp, or nothing when the character set has no such glyph.
std::optional<std::uint8_t> fromUnicode(char32_t cp);

// Appends the UTF-8 form of cp to out (code points beyond U+10FFFF or surrogates become
// U+FFFD).
void appendUtf8(std::string& out, char32_t cp);

// How many bytes a UTF-8 sequence starting with lead takes (1..4), or 0 when lead cannot
// start one (a continuation byte, an overlong lead 0xC0/0xC1, or 0xF5..0xFF).
int utf8Length(std::uint8_t lead);

// Decodes exactly one whole UTF-8 sequence; nothing when it is malformed, overlong, a
// surrogate or beyond U+10FFFF.
std::optional<char32_t> decodeUtf8(std::string_view seq);

// A CP437 text as UTF-8 (what the terminal shows for it).
std::string toUtf8(std::string_view text);

// File and directory names are the file system's bytes (UTF-8), not CP437 text. A name
// is shown one cell per character: each valid UTF-8 sequence as the CP437 glyph of its
// character ('?' where the character set has none), each byte outside one as the glyph
// of that byte.
//
// The bytes the character at pos of name takes: a whole valid UTF-8 sequence, else 1.
std::size_t nameCharLength(std::string_view name, std::size_t pos);
// The glyph (a CP437 byte) of the character at pos of name.
std::uint8_t nameGlyph(std::string_view name, std::size_t pos);
// The whole name as shown: one CP437 byte per character.
std::string nameGlyphs(std::string_view name);
// A typed CP437 character as it goes into a name: its UTF-8 form.
std::string nameChar(std::uint8_t typed);

}  // namespace dos::cp437
