/*
 * Checks the conversions a player's text goes through: cleanName for names as typed, nameToCp437
 * for the way out, and cp437ToUtf8 and chatTextToUtf8 for the way back. A name that cannot be used
 * gives nullopt, not a repaired one.
 */
#include "web/names.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* label;
    std::string typed;
    std::optional<std::string> clean;
};

// The case's label in the test's name, not its bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }

class Names : public testing::TestWithParam<NameCase> {};

TEST_P(Names, AreTrimmedCutAndRefusedAsTheLinkNeedsThem) {
    EXPECT_EQ(web::cleanName(GetParam().typed), GetParam().clean);
}

// The cut comes before the last trim: the first 15 characters of "ABCDEFGHIJKLMN OP" end on the
// blank, which then goes too and leaves 14. The limit counts characters, so 15 of é stay whole
// though they take 30 bytes.
INSTANTIATE_TEST_SUITE_P(
    Typed, Names,
    testing::Values(NameCase{"plain", "Al", "Al"}, NameCase{"blanksAtBothEnds", "  Al  ", "Al"},
                    NameCase{"cutTo15", "ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMNO"},
                    NameCase{"cutCountsCharactersNotBytes", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                                            "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
                             "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                             "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
                    NameCase{"cutEndingOnABlank", "ABCDEFGHIJKLMN OP", "ABCDEFGHIJKLMN"},
                    NameCase{"empty", "", std::nullopt}, NameCase{"onlyBlanks", "   ", std::nullopt},
                    NameCase{"controlCharacter", "A\tl", std::nullopt}, NameCase{"newline", "Al\n", std::nullopt},
                    NameCase{"escape", "\x1b[2J", std::nullopt}, NameCase{"delete", "A\x7f", std::nullopt},
                    NameCase{"smileyIsAControlByteOnTheWire", "A\xE2\x98\xBA", std::nullopt},
                    NameCase{"noPcGlyph", "\xE2\x82\xAC", std::nullopt},
                    NameCase{"brokenUtf8", "A\xC3", std::nullopt}),
    [](const testing::TestParamInfo<NameCase>& p) { return std::string(p.param.label); });

TEST(Names, TravelAsCp437AndBack) {
    EXPECT_EQ(web::nameToCp437("Zo\xC3\xAB"), "Zo\x89");
    EXPECT_EQ(web::cp437ToUtf8("Zo\x89"), "Zo\xC3\xAB");
    // CR LF, a lone CR and a lone LF each come out as one LF, byte 0x89 as ë, and 0x0E, a control
    // code elsewhere, as the note sign ♫.
    EXPECT_EQ(web::chatTextToUtf8("a\r\nb\rc\nd\x89\x0e"), "a\nb\nc\nd\xC3\xAB\xE2\x99\xAB");
}

}  // namespace
