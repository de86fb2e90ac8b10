// The three record layouts against bytes written out by hand from their field tables.
#include "charfiles/records.h"

#include <gtest/gtest.h>

#include <vector>

namespace charfiles {
namespace {

// Pads the listed bytes with zeros up to N, so {15} means one byte of 15 and then zeros. The list
// must not be longer than N, because the copy does not check.
template <std::size_t N>
std::array<std::uint8_t, N> bytesOf(std::vector<std::uint8_t> v) {
    std::array<std::uint8_t, N> a{};
    std::copy(v.begin(), v.end(), a.begin());
    return a;
}

TEST(CharNewType, EncodesEveryFieldAtItsOffset) {
    CHARNEWTYPE r;
    r.NAME = "Hawk";
    r.STATS = {23, 5, 8, 7, 3, 44, 255};
    // The two bytes differ, so a swapped byte order would show: 0x02 belongs at offset 26 and 0x01
    // at 27.
    r.CHARKEY = 0x0102;
    // name: length 4 + 15 positions; 7 STATS; FTURN FSEG FTYPE; CHARKEY little-endian.
    const auto expected = bytesOf<28>({4, 'H', 'a', 'w', 'k', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                       23, 5, 8, 7, 3, 44, 255, 0, 0, 0, 0x02, 0x01});
    EXPECT_EQ(r.encode(), expected);
    EXPECT_EQ(CHARNEWTYPE::decode(expected), r);
}

TEST(CharNewType, NameIsCutTo15AndNegativeKeyIsTwosComplement) {
    CHARNEWTYPE r;
    r.NAME = "Abcdefghijklmnopqrst";
    r.CHARKEY = -1;
    const auto bytes = r.encode();
    EXPECT_EQ(bytes[0], 15);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 16), "Abcdefghijklmno");
    EXPECT_EQ(bytes[26], 0xFF);
    EXPECT_EQ(bytes[27], 0xFF);
    EXPECT_EQ(CHARNEWTYPE::decode(bytes).CHARKEY, -1);
}

TEST(CharNewType, DamagedLengthByteIsReadAsAtMost15) {
    CHARNEWTYPE r;
    r.NAME = "Abcdefghijklmno";
    auto bytes = r.encode();
    // A length of 200 would run past the 15 name positions into the stats, so both readers must
    // cap it.
    bytes[0] = 200;
    EXPECT_EQ(CHARNEWTYPE::decode(bytes).NAME, "Abcdefghijklmno");
    EXPECT_EQ(recordName(bytes), "Abcdefghijklmno");
}

TEST(CharNewType, HeaderIsFifteenSpacesVersionTwoAndZeros) {
    auto expected = bytesOf<28>({15});
    for (int i = 1; i <= 15; ++i) expected[i] = ' ';
    // Offset 16, the first stat of an ordinary record, carries the version in the header.
    expected[16] = 2;
    EXPECT_EQ(headerRecord().encode(), expected);
    EXPECT_TRUE(isHeaderName(headerRecord().NAME));
    EXPECT_FALSE(isHeaderName("              "));  // 14 spaces
}

TEST(CharNewType, MarkDeletedChangesOnlyTheName) {
    CHARNEWTYPE r;
    r.NAME = "Hawk";
    r.STATS = {1, 2, 3, 4, 5, 6, 7};
    r.CHARKEY = 9;
    auto bytes = r.encode();
    const auto before = bytes;
    markDeleted(bytes);
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], '@');
    // The old letters "awk" stay behind the new length of 1, so the comparison can start at offset
    // 2.
    EXPECT_TRUE(std::equal(bytes.begin() + 2, bytes.end(), before.begin() + 2));
    EXPECT_TRUE(isDeletedName(recordName(bytes)));
}

TEST(CharOldType, LayoutHasFiveStatsAndKeyAtOffset24) {
    const auto bytes = bytesOf<26>({2, 'O', 'x', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                    10, 4, 6, 5, 2, 0xF0, 12, 'x', 255, 0});
    const auto r = CHAROLDTYPE::decode(bytes);
    EXPECT_EQ(r.NAME, "Ox");
    EXPECT_EQ(r.STATS, (std::array<std::uint8_t, 5>{10, 4, 6, 5, 2}));
    // The byte 0xF0 is read as signed: 240 - 256 = -16.
    EXPECT_EQ(r.FTURN, -16);
    EXPECT_EQ(r.FSEG, 12);
    EXPECT_EQ(r.FTYPE, 'x');
    // Here the bytes 255, 0 make a key of 255, so the old layout marks a missing profile
    // differently from the -1 of the new one.
    EXPECT_EQ(r.CHARKEY, CHAROLDTYPE::NOPROFILE);
    EXPECT_EQ(r.encode(), bytes);
}

TEST(CharExtendedType, PowersAndDisadsSitAtTheirEntryOffsets) {
    CHAREXTENDEDTYPE p;
    for (std::size_t i = 0; i < p.STATS.size(); ++i) p.STATS[i] = static_cast<std::uint8_t>(i + 1);
    p.POWERS[0] = "Flight";
    p.POWERS[24] = std::string(60, 'p');  // cut to 50
    p.DISADS[0] = "Hunted";
    p.DISADS[14] = std::string(40, 'd');
    const auto bytes = p.encode();

    for (int i = 0; i < 20; ++i) EXPECT_EQ(bytes[i], i + 1);
    EXPECT_EQ(bytes[20], 6);
    EXPECT_EQ(std::string(bytes.begin() + 21, bytes.begin() + 27), "Flight");
    // Each power takes 51 bytes, a length and 50 positions, so the 25th starts at 1244 and the
    // powers end at 1295.
    const std::size_t power25 = 20 + 51 * 24;
    EXPECT_EQ(bytes[power25], 50);
    EXPECT_EQ(bytes[power25 + 50], 'p');
    EXPECT_EQ(bytes[1295], 6);
    EXPECT_EQ(std::string(bytes.begin() + 1296, bytes.begin() + 1302), "Hunted");
    // Each disad takes 41 bytes, so the 15th starts at 1869 and its last letter is at 1909.
    const std::size_t disad15 = 1295 + 41 * 14;
    EXPECT_EQ(bytes[disad15], 40);
    EXPECT_EQ(bytes[1909], 'd');

    auto back = CHAREXTENDEDTYPE::decode(bytes);
    EXPECT_EQ(back.POWERS[24], std::string(50, 'p'));
    // The 60 letters came back as 50. Restoring the long text lets the whole-record comparison
    // check everything else.
    back.POWERS[24] = p.POWERS[24];
    EXPECT_EQ(back, p);
}

}  // namespace
}  // namespace charfiles
