// TCHARACTER: number texts, the list row, the stream layout and the record fields.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/objects/numbertext.h"
#include "platform/objects/stream.h"
#include "tracker/character.h"
#include "tracker/rosters.h"

using tracker::TCHARACTER;
using Bytes = std::vector<std::uint8_t>;

namespace {

// OCV 7, DCV 6 and ECV 3 are fixed, which is why the expected rows below share "7    6    3". The
// key is -1, and there is no flag character or file name.
TCHARACTER make(std::string_view name, std::string_view dex, std::string_view spd, std::string_view stun = "30",
                std::string_view endur = "40") {
    return TCHARACTER(name, dex, spd, "7", "6", "3", stun, endur, -1, 0, "");
}

}  // namespace

TEST(NumberText, DecimalIntegersOrZero) {
    // Leading blanks and one sign are accepted, but a trailing blank or letter makes the whole
    // text 0. Values outside the signed 16-bit range also give 0 rather than the nearest limit.
    const std::vector<std::pair<std::string_view, int>> cases = {
        {"12", 12},      {"   12", 12},     {"+5", 5},     {"-5", -5},   {"-32768", -32768}, {"32767", 32767},
        {"32768", 0},    {"-32769", 0},     {"", 0},       {"   ", 0},   {"-", 0},           {"+", 0},
        {"12a", 0},      {"12 ", 0},        {"1 2", 0},    {"+-5", 0},   {"0x10", 0},        {"007", 7},
    };
    for (const auto& [text, value] : cases) EXPECT_EQ(objects::numberText(text), value) << '"' << text << '"';
    // Only the low byte is kept: -1 becomes 255, and 300 - 256 leaves 44.
    EXPECT_EQ(objects::byteNumberText("-1"), 255);
    EXPECT_EQ(objects::byteNumberText("300"), 44);
}

TEST(Character, InitTakesTextsAndStartsWithoutFlagOrHold) {
    // The two zeros expected below arise differently: "256" is a number whose low byte is 0, while
    // "x" is no number at all. STUN and ENDUR are wider than a byte and signed, so -5 and 1000
    // survive.
    const TCHARACTER c("Bat", "-1", "4", "256", "x", " 9", "-5", "1000", 3, '*', "/tmp/A.CHR");
    EXPECT_EQ(c.NAME, "Bat");
    EXPECT_EQ(c.DEX, 255);
    EXPECT_EQ(c.SPD, 4);
    EXPECT_EQ(c.OCV, 0);
    EXPECT_EQ(c.DCV, 0);
    EXPECT_EQ(c.ECV, 9);
    EXPECT_EQ(c.STUN, -5);
    EXPECT_EQ(c.ENDUR, 1000);
    EXPECT_EQ(c.CHARKEY, 3);
    EXPECT_EQ(c.FCHAR, '*');
    EXPECT_EQ(c.FILENAME, "/tmp/A.CHR");
    EXPECT_FALSE(c.FFLAG);
    EXPECT_FALSE(c.HFLAG);
    // Both segments start at 12, not 0, even though no flag or hold is set.
    EXPECT_EQ(c.FSEG, 12);
    EXPECT_EQ(c.HSEG, 12);
    EXPECT_EQ(c.FPHASES, 0);
    EXPECT_EQ(c.FTURN, 0);
    EXPECT_EQ(c.HTURN, 0);
}

TEST(Character, RowColumns) {
    TCHARACTER plain = make("Hero", "20", "4");
    TCHARACTER minus = make("Minus", "9", "12", "-5", "0");
    TCHARACTER wide = make("Wide", "20", "4", "1000", "40");
    TCHARACTER flagged = make("Star", "255", "0");
    flagged.FFLAG = true;
    flagged.FCHAR = '*';
    TCHARACTER longName = make(std::string(70, 'N'), "1", "1");

    struct Case {
        const TCHARACTER& c;
        std::string row;
    };
    // The 1000 is one digit too wide for the STUN column, so it ends in column 52 instead of 51
    // and pushes END along by one. The 70-letter name is not cut to its own column: it runs over
    // the numbers, and the row as a whole stops at 65 characters.
    const std::vector<Case> cases = {
        {plain, "Hero               20    4    7    6    3        30   40"},
        {minus, "Minus               9   12    7    6    3        -5    0"},
        {wide, "Wide               20    4    7    6    3       1000   40"},
        {flagged, "Star              255    0    7    6    3    *   30   40"},
        {longName, std::string(65, 'N')},
    };
    for (const Case& k : cases) EXPECT_EQ(k.c.characterRow(), k.row) << k.c.NAME;

    // The numbers end in the last (1-based) column of their fields: DEX, SPD, OCV, DCV,
    // ECV, STUN, END.
    const std::string row = plain.characterRow();
    for (std::size_t end : {21, 26, 31, 36, 41, 51, 56}) {
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(row[end - 1]))) << end;
        // END closes the row at column 56, so there is no blank to look for after it.
        EXPECT_TRUE(end == row.size() || row[end] == ' ') << end;
    }
    EXPECT_EQ(row.size(), 56u);
    EXPECT_EQ(flagged.characterRow()[45], '*');  // column 46
}

TEST(Character, ListsIntoTheirRowsByTheirRules) {
    tracker::TCHARROWS rows;
    // next is the 1-based number of the next free row, while rows is indexed from 0. It moves on
    // only when a row is written, so an unchanged next shows that a character was left out.
    int next = 1;
    make("Slow", "10", "0").LISTACTING(rows, next, 12);
    make("Fast", "10", "13").LISTACTING(rows, next, 12);
    TCHARACTER hidden = make("Hidden", "10", "6");
    hidden.FFLAG = true;
    hidden.FCHAR = '*';
    hidden.LISTACTING(rows, next, 12);
    EXPECT_EQ(next, 1);  // SPD 0, SPD 13 and a "*" flag never act

    // The last argument is the segment: SPD 4 does not act in 11 but does in 12.
    make("Four", "10", "4").LISTACTING(rows, next, 11);
    EXPECT_EQ(next, 1);
    make("Four", "10", "4").LISTACTING(rows, next, 12);
    EXPECT_EQ(next, 2);
    // LISTALL takes the character whose "*" flag kept it off the acting list. It becomes the
    // second row, hence rows[1] below.
    hidden.LISTALL(rows, next);
    EXPECT_EQ(next, 3);
    EXPECT_EQ(rows[1].substr(41, 5), "    *");

    tracker::THOLDROWS holds;
    int holdNext = 1;
    TCHARACTER holder = make("Holder", "23", "5");
    holder.LISTHOLDING(holds, holdNext);
    EXPECT_EQ(holdNext, 1);
    holder.HFLAG = true;
    holder.LISTHOLDING(holds, holdNext);
    EXPECT_EQ(holdNext, 2);
    EXPECT_EQ(holds[0].NAMEPART, "Holder          ");
    // DEX and SPD are right-aligned in five columns each.
    EXPECT_EQ(holds[0].NUMBERPART, "   23    5");
}

TEST(Character, RowsArePastTheEndNeverWritten) {
    tracker::TCHARROWS rows;
    int next = 1;
    const TCHARACTER c = make("A", "1", "1");
    for (int i = 0; i < 205; ++i) c.LISTALL(rows, next);
    // 200 rows fit, so next stops one past the last of them and the remaining five calls change
    // nothing.
    EXPECT_EQ(next, 201);
}

TEST(Character, StoreWritesTheGroupFileFieldsInOrder) {
    TCHARACTER c("Bat", "20", "5", "7", "6", "3", "-5", "300", 4, 'S', "/g/A.CHR");
    c.FFLAG = true;
    c.HFLAG = true;
    c.HTURN = 2;
    c.HSEG = 8;
    c.FSEG = 3;
    c.FPHASES = 1;
    c.FTURN = 2;

    objects::TStreamRegistry registry;
    tracker::registerTrackerTypes(registry);
    objects::TMemoryStream s(registry);
    c.STORE(s);

    // Numbers wider than a byte are stored low byte first: -5 is FB FF and 300 (0x012C) is 2C 01.
    // The two flags follow as one byte each, then HTURN, HSEG, FSEG, FPHASES, FTURN and CHARKEY as
    // two bytes each, the flag character, and the path behind its length byte.
    Bytes expected = {3, 'B', 'a', 't', 20, 5, 7, 6, 3, 0xFB, 0xFF, 0x2C, 0x01, 1, 1,
                      2, 0, 8, 0, 3, 0, 1, 0, 2, 0, 4, 0, 'S', 8, '/', 'g', '/', 'A', '.', 'C', 'H', 'R'};
    // The name takes 4 bytes here, its length and three letters. The rest has a fixed size, so the
    // unused end of the path field is filled with zeros.
    expected.resize(4 + TCHARACTER::STOREDSIZE, 0);
    EXPECT_EQ(s.bytes(), expected);

    // Reading starts at the first byte although STORE has just written to the same stream, so no
    // seek is needed.
    const auto back = TCHARACTER::LOAD(s);
    EXPECT_EQ(back->NAME, "Bat");
    EXPECT_EQ(back->STUN, -5);
    EXPECT_EQ(back->ENDUR, 300);
    EXPECT_TRUE(back->FFLAG);
    EXPECT_TRUE(back->HFLAG);
    EXPECT_EQ(back->HTURN, 2);
    EXPECT_EQ(back->HSEG, 8);
    EXPECT_EQ(back->FSEG, 3);
    EXPECT_EQ(back->FPHASES, 1);
    EXPECT_EQ(back->FTURN, 2);
    EXPECT_EQ(back->CHARKEY, 4);
    EXPECT_EQ(back->FCHAR, 'S');
    EXPECT_EQ(back->FILENAME, "/g/A.CHR");
}

TEST(Character, StoreRefusesAPathTooLongForItsField) {
    objects::TStreamRegistry registry;
    objects::TMemoryStream s(registry);
    const TCHARACTER fits("A", "1", "1", "1", "1", "1", "1", "1", -1, 0, std::string(79, 'p'));
    fits.STORE(s);
    // The one-letter name takes 2 bytes, and a path of 79 characters, the longest allowed, adds
    // nothing to the fixed size.
    EXPECT_EQ(s.bytes().size(), 2 + TCHARACTER::STOREDSIZE);

    objects::TMemoryStream out(registry);
    const TCHARACTER tooLong("A", "1", "1", "1", "1", "1", "1", "1", -1, 0, std::string(80, 'p'));
    EXPECT_THROW(tooLong.STORE(out), objects::StreamError);
    // The length is checked before anything is written, so a refused character leaves no partial
    // record in the stream.
    EXPECT_TRUE(out.bytes().empty());
}

TEST(Character, LoadOfTruncatedDataFails) {
    objects::TStreamRegistry registry;
    // The data stops after DEX and SPD; the missing fields must raise an error, not be read as
    // zeros.
    objects::TMemoryStream s(registry, Bytes{3, 'B', 'a', 't', 20, 5});
    EXPECT_THROW(TCHARACTER::LOAD(s), objects::StreamError);
}

TEST(Character, RecordFieldsBothWays) {
    const TCHARACTER c("ABCDEFGHIJKLMNOPQ", "20", "5", "7", "6", "3", "300", "-5", 9, '*', "/x.CHR");
    // The record is narrower than the object: the 17-letter name is cut to 15, and STUN and ENDUR
    // shrink to single bytes, 300 to 44 and -5 to 251.
    const tracker::CharRecordFields r = c.RECORDFIELDS();
    EXPECT_EQ(r.NAME, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(r.STATS, (std::array<std::uint8_t, 7>{20, 5, 7, 6, 3, 44, 251}));
    EXPECT_EQ(r.FTURN, 0);
    EXPECT_EQ(r.FSEG, 0);
    EXPECT_EQ(r.FTYPE, 0);
    EXPECT_EQ(r.CHARKEY, 9);

    // What was narrowed does not come back: ENDUR stays 251 and is not turned into -5 again. The
    // flag character is not carried over, the path comes from the argument, and FSEG is 12
    // although the record holds 0.
    const auto back = TCHARACTER::fromRecordFields(r, "/y.CHR");
    EXPECT_EQ(back->NAME, "ABCDEFGHIJKLMNO");
    EXPECT_EQ(back->STUN, 44);
    EXPECT_EQ(back->ENDUR, 251);
    EXPECT_EQ(back->CHARKEY, 9);
    EXPECT_EQ(back->FCHAR, 0);
    EXPECT_EQ(back->FILENAME, "/y.CHR");
    EXPECT_FALSE(back->FFLAG);
    EXPECT_EQ(back->FSEG, 12);
}
