/*
 * Checks the conversions between PC character bytes, Unicode code points and UTF-8, both for
 * single characters and for whole strings such as file names. Tables of known pairs are run in
 * both directions where the mapping can be reversed, and the refusals are tested apart from them.
 */
#include "platform/tv/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace cp = tv::cp437;

TEST(Cp437, KnownGlyphs) {
    const struct { std::uint8_t byte; char32_t cp; } cases[] = {
        {1, U'☺'}, {3, U'♥'}, {16, U'►'}, {31, U'▼'}, {'A', U'A'}, {'~', U'~'},
        {127, U'⌂'}, {128, U'Ç'}, {176, U'░'}, {179, U'│'}, {186, U'║'}, {196, U'─'},
        {201, U'╔'}, {205, U'═'}, {187, U'╗'}, {218, U'┌'}, {219, U'█'}, {225, U'ß'},
        {240, U'≡'}, {250, U'·'}, {254, U'■'}, {255, U'\u00A0'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp::toUnicode(c.byte), c.cp) << int(c.byte);
        EXPECT_EQ(cp::fromUnicode(c.cp), c.byte) << int(c.byte);
    }
    // Byte 0 shows as a space but is no round trip, as the space belongs to byte 32; the loop over
    // all bytes therefore starts at 1.
    EXPECT_EQ(cp::toUnicode(0), U' ');
}

TEST(Cp437, EveryByteHasItsOwnGlyphAndRoundTrips) {
    std::set<char32_t> seen;
    for (int b = 1; b < 256; ++b) {
        const char32_t glyph = cp::toUnicode(static_cast<std::uint8_t>(b));
        // A glyph shared by two bytes would leave fromUnicode unable to return both.
        EXPECT_TRUE(seen.insert(glyph).second) << "byte " << b << " repeats a glyph";
        EXPECT_EQ(cp::fromUnicode(glyph), b) << "byte " << b;
    }
}

TEST(Cp437, CharactersWithoutPcFormAreRefused) {
    // U+007F is refused although byte 127 exists, because that byte stands for the house glyph.
    for (char32_t c : {U'À', U'€', U'中', U'😀', U'\u007F', U'\u0100'})
        EXPECT_FALSE(cp::fromUnicode(c).has_value()) << std::hex << unsigned(c);
    EXPECT_EQ(cp::fromUnicode(U'β'), 225);  // look-alike typed for the sharp s glyph
}

TEST(Cp437, Utf8EncodeAndDecode) {
    // The numeric entries are the last code points that fit in two, three and four bytes.
    const struct { char32_t cp; const char* utf8; } cases[] = {
        {U'A', "A"}, {U'é', "\xC3\xA9"}, {U'═', "\xE2\x95\x90"}, {U'😀', "\xF0\x9F\x98\x80"},
        {0x7FF, "\xDF\xBF"}, {0xFFFF, "\xEF\xBF\xBF"}, {0x10FFFF, "\xF4\x8F\xBF\xBF"},
    };
    for (const auto& c : cases) {
        std::string out;
        cp::appendUtf8(out, c.cp);
        EXPECT_EQ(out, c.utf8);
        EXPECT_EQ(cp::decodeUtf8(out), c.cp);
        // The length must follow from the first byte alone.
        EXPECT_EQ(cp::utf8Length(static_cast<std::uint8_t>(out[0])), int(out.size()));
    }
    std::string bad;
    // A surrogate has no UTF-8 form, so the replacement character U+FFFD is written instead.
    cp::appendUtf8(bad, 0xD800);
    EXPECT_EQ(bad, "\xEF\xBF\xBD");
}

TEST(Cp437, MalformedUtf8IsRejected) {
    // In order: overlong forms, a surrogate, values above U+10FFFF, a missing and a wrong
    // continuation byte, a lone continuation byte, a byte left over after a complete character,
    // and empty input.
    for (const char* seq : {"\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xED\xA0\x80",
                            "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xC3", "\xC3\x41",
                            "\x80", "\xC3\xA9\xA9", ""}) {
        EXPECT_FALSE(cp::decodeUtf8(seq).has_value()) << seq;
    }
}

TEST(Cp437, NamesShowTheirUtf8CharactersAndOtherBytesAsThemselves) {
    // A valid sequence becomes one byte even without a PC glyph, so three bytes shrink to a single
    // question mark, while malformed bytes pass through one by one.
    const struct { std::string_view name, shown; } cases[] = {
        {"H\xC3\x89ROS.CHR", "H\x90ROS.CHR"},  // É
        {"L\xE9" "A.CHR", "L\xE9" "A.CHR"},           // Latin-1, not UTF-8: the byte's own glyph
        {"\xE6\x97\xA5.CHR", "?.CHR"},          // no PC glyph
        {"cut\xC3", "cut\xC3"},                   // a sequence cut short
        {"\xC3\x41", "\xC3\x41"},
    };
    for (const auto& c : cases) EXPECT_EQ(cp::nameGlyphs(c.name), c.shown) << c.name;
    EXPECT_EQ(cp::nameChar(0x90), "\xC3\x89");
    EXPECT_EQ(cp::nameChar('a'), "a");
}

TEST(Cp437, TextToUtf8) {
    EXPECT_EQ(cp::toUtf8("\xC9\xCD\xBB Hi \xF0"), "╔═╗ Hi ≡");
}
