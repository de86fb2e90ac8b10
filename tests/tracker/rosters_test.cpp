// Rosters: the combat order, name order, refusal of equal keys, and TCHARLIST on a
// stream exactly as group files hold it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/objects/stream.h"
#include "tracker/rosters.h"

using tracker::TCHARACTER;
using tracker::TCHARLIST;
using tracker::TCOMBATLIST;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Checks how the rosters sort, refuse and store their entries. Characters built by ch() go into
// lists keyed in different ways, and names() reads the resulting order back from whichever list it
// is given. An insert that succeeds returns null, so the setup steps assert null and the duplicate
// tests look for a non-null result. The stream tests then write a list to memory, compare its
// bytes, and read it or a damaged copy back.
std::unique_ptr<TCHARACTER> ch(std::string_view name, std::string_view dex, std::string_view spd) {
    return std::make_unique<TCHARACTER>(name, dex, spd, "0", "0", "0", "10", "20", -1, 0, "");
}

template <class List>
std::vector<std::string> names(const List& list) {
    std::vector<std::string> n;
    list.forEach([&](const auto& item) { n.push_back(item.NAME); });
    return n;
}

}  // namespace

TEST(Rosters, CompareNamesByteOrderPrefixFirst) {
    // The "\x80" case fixes the comparison as unsigned: as a signed char that byte would be
    // negative and sort before "z".
    const std::vector<std::tuple<std::string, std::string, int>> cases = {
        {"Bat", "bat", -1}, {"bat", "cat", -1}, {"Bat", "Batman", -1}, {"Bat", "Bat", 0},
        {"z", "\x80", -1},  {"", "a", -1},      {"b", "a", 1},
    };
    for (const auto& [a, b, expected] : cases) {
        // Results must be exactly -1, 0 or 1, since the swapped call is compared with the negated
        // number.
        EXPECT_EQ(tracker::compareNames(a, b), expected) << a << " / " << b;
        EXPECT_EQ(tracker::compareNames(b, a), -expected) << b << " / " << a;
    }
}

TEST(Rosters, CombatOrderIsDexThenSpdDescendingThenName) {
    TCOMBATLIST roster(50, 10);
    // B precedes A by SPD 5 against 4 at equal DEX, while Bat, bat and cat tie on both numbers and
    // fall back on the name. Max, given DEX "-1", still sorts ahead of C with 23.
    for (auto [n, d, s] : std::vector<std::tuple<const char*, const char*, const char*>>{
             {"A", "20", "4"}, {"B", "20", "5"}, {"C", "23", "3"}, {"cat", "10", "2"}, {"bat", "10", "2"},
             {"Bat", "10", "2"}, {"Max", "-1", "0"}})
        ASSERT_EQ(roster.insert(ch(n, d, s)), nullptr) << n;
    EXPECT_EQ(names(roster), (std::vector<std::string>{"Max", "C", "B", "A", "Bat", "bat", "cat"}));
}

TEST(Rosters, SecondCharacterWithTheSameKeyIsNotAdded) {
    TCOMBATLIST roster(50, 10);
    ASSERT_EQ(roster.insert(ch("Bat", "10", "2")), nullptr);
    // The refused character comes back from insert instead of joining the list, so the count below
    // stays at 1.
    auto twin = roster.insert(ch("Bat", "10", "2"));
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(roster.getCount(), 1);
    EXPECT_EQ(roster.insert(ch("Bat", "10", "3")), nullptr);  // another SPD is another key

    TCHARLIST byName(100, 20);
    ASSERT_EQ(byName.insert(ch("Bat", "10", "2")), nullptr);
    EXPECT_NE(byName.insert(ch("Bat", "30", "6")), nullptr);  // the name alone is the key
    EXPECT_EQ(byName.insert(ch("bat", "10", "2")), nullptr);
    EXPECT_EQ(names(byName), (std::vector<std::string>{"Bat", "bat"}));
}

TEST(Rosters, PlayersByNameWithTheirRows) {
    tracker::TPLAYERLIST players(50, 10);
    ASSERT_EQ(players.insert(std::make_unique<tracker::TPLAYER>("zed", "", 2)), nullptr);
    ASSERT_EQ(players.insert(std::make_unique<tracker::TPLAYER>("Ann", "pw", 1)), nullptr);
    EXPECT_NE(players.insert(std::make_unique<tracker::TPLAYER>("Ann", "", 3)), nullptr);
    EXPECT_EQ(names(players), (std::vector<std::string>{"Ann", "zed"}));

    tracker::TPLAYERROWS rows;
    int next = 1;
    // LISTPLAYER advances next, which numbers rows from 1 while the array starts at 0: Ann goes to
    // rows[0], zed to rows[1], and the long name below to rows[2], leaving next at 4.
    players.forEach([&](const tracker::TPLAYER& p) { p.LISTPLAYER(rows, next); });
    tracker::TPLAYER(std::string(40, 'L'), "", 4).LISTPLAYER(rows, next);
    EXPECT_EQ(next, 4);
    EXPECT_EQ(rows[0], " Ann");
    // A row holds a blank and at most 29 characters of the name, so 11 of the 40 letters are cut.
    EXPECT_EQ(rows[2], " " + std::string(29, 'L'));
}

class CharListStream : public testing::Test {
protected:
    // The types must be registered before a list is written or read; each test gets its own filled
    // registry.
    CharListStream() { tracker::registerTrackerTypes(registry); }
    objects::TStreamRegistry registry;
};

TEST_F(CharListStream, EmptyListIsNineBytes) {
    TCHARLIST group(20, 10);
    objects::TMemoryStream s(registry);
    s.put(&group);
    // Four 16-bit values, low byte first: type 0x03E9, count 0, limit 20 and delta 10. The ninth
    // byte is the duplicates flag.
    EXPECT_EQ(s.bytes(), (Bytes{0xE9, 0x03, 0, 0, 20, 0, 10, 0, 0}));
}

TEST_F(CharListStream, ListWithCharactersRoundTrips) {
    TCHARLIST group(20, 10);
    ASSERT_EQ(group.insert(ch("b", "1", "2")), nullptr);
    ASSERT_EQ(group.insert(ch("a", "3", "4")), nullptr);
    objects::TMemoryStream s(registry);
    s.put(&group);

    const Bytes& b = s.bytes();
    // Eight header bytes, then for each character two of type, two for the length and letter of
    // its name, and STOREDSIZE for the rest; the closing flag adds one.
    ASSERT_EQ(b.size(), 8 + 2 * (2 + 2 + TCHARACTER::STOREDSIZE) + 1);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 8), (Bytes{0xE9, 0x03, 2, 0, 20, 0, 10, 0}));
    EXPECT_EQ(Bytes(b.begin() + 8, b.begin() + 12), (Bytes{0xE8, 0x03, 1, 'a'}));  // in name order
    EXPECT_EQ(b.back(), 0);

    auto back = s.getAs<TCHARLIST>();
    ASSERT_TRUE(back);
    EXPECT_EQ(names(*back), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(back->at(0)->DEX, 3);
    EXPECT_EQ(back->getLimit(), 20);
    EXPECT_EQ(back->getDelta(), 10);
}

TEST_F(CharListStream, DamagedListsAreRefusedOrRepaired) {
    TCHARLIST twice(20, 10);
    ASSERT_EQ(twice.insert(ch("a", "1", "1")), nullptr);
    objects::TMemoryStream one(registry);
    one.put(&twice);
    Bytes bytes = one.bytes();
    // The same entry twice under a count of 2: the second is dropped, not a duplicate.
    const Bytes entry(bytes.begin() + 8, bytes.end() - 1);
    // The copy goes in before the last byte, because the duplicates flag has to stay at the end.
    bytes.insert(bytes.end() - 1, entry.begin(), entry.end());
    // This is the low byte of the count; left at 1 it would not announce the second entry.
    bytes[2] = 2;
    objects::TMemoryStream dup(registry, bytes);
    auto back = dup.getAs<TCHARLIST>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->getCount(), 1);

    const std::vector<Bytes> refused = {
        {0xE9, 0x03, 1, 0, 20, 0, 10, 0, 50, 0, 0, 0, 0, 0, 0, 0, 0},  // a collection as an item
        {0xE9, 0x03, 1, 0, 20, 0, 10, 0, 0, 0, 0},                     // an empty item
        {0xE9, 0x03, 1, 0, 20, 0, 10, 0, 0xE8, 0x03, 1},               // a cut character
        {0xE9, 0x03, 0, 0, 20, 0, 10, 0},                              // no duplicates flag
    };
    // Every header here is well formed, so what gets refused is the item or the missing end.
    for (const Bytes& damaged : refused) {
        objects::TMemoryStream s(registry, damaged);
        EXPECT_THROW(s.get(), objects::StreamError) << testing::PrintToString(damaged);
    }
}

TEST_F(CharListStream, CombatRosterIsNotStreamable) {
    TCOMBATLIST roster(50, 10);
    objects::TMemoryStream s(registry);
    // The same registry accepts a TCHARLIST, so the refusal depends on the list's type, even for
    // an empty roster.
    EXPECT_THROW(s.put(&roster), objects::StreamError);
}
