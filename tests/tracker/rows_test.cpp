// Rebuilding the list rows from the rosters and finding a row's character again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tracker/rows.h"

using namespace tracker;

namespace {

// Fills a combat roster, has the PRINT functions turn it into text rows, and uses the INDEX
// functions to get from a row back to a roster index. Rows count from 1 and roster indexes from 0,
// and each line counter ends one past the last row written. The INDEX functions depend on the rows
// printed last, so a test must print again after changing the roster if it wants fresh rows.
void add(TTRACKERSTATE& s, std::string_view name, std::string_view dex, std::string_view spd) {
    ASSERT_EQ(s.COMBATROSTER.insert(std::make_unique<TCHARACTER>(name, dex, spd, "7", "6", "3", "30", "40", -1, 0, "")),
              nullptr);
}

}  // namespace

TEST(Rows, PrintRebuildsInRosterOrderAndEmptiesOldRows) {
    auto s = std::make_unique<TTRACKERSTATE>();
    add(*s, "A", "20", "4");
    add(*s, "B", "20", "5");
    add(*s, "C", "23", "3");
    add(*s, "Zero", "10", "0");
    // SPD 3, 4 and 5 all act in segment 12 but SPD 0 never does, so Zero appears only among all
    // characters.
    s->SEGMEN = 12;
    PRINTACTING(*s);
    EXPECT_EQ(s->ACTLINE, 4);
    EXPECT_EQ(s->ACTIVECHARS[0].substr(0, 1), "C");
    EXPECT_EQ(s->ACTIVECHARS[1].substr(0, 1), "B");
    EXPECT_EQ(s->ACTIVECHARS[2].substr(0, 1), "A");
    PRINTALLCHARS(*s);
    EXPECT_EQ(s->ALLLINE, 5);

    s->SEGMEN = 3;  // SPD 4 and 5 act, SPD 3 does not
    PRINTACTING(*s);
    EXPECT_EQ(s->ACTLINE, 3);
    EXPECT_EQ(s->ACTIVECHARS[0].substr(0, 1), "B");
    // The earlier print had three rows; the one no longer used must be blank, not still show A.
    EXPECT_EQ(s->ACTIVECHARS[2], "");

    s->COMBATROSTER.at(2)->HFLAG = true;  // A
    PRINTHOLDING(*s);
    EXPECT_EQ(s->HOLDLINE, 2);
    EXPECT_EQ(s->HOLDCHARS[0].NAMEPART.substr(0, 2), "A ");

    ASSERT_EQ(s->PLAYERS.insert(std::make_unique<TPLAYER>("Ann", "", 1)), nullptr);
    PRINTALL(*s);
    EXPECT_EQ(s->LINE, 2);
    EXPECT_EQ(s->ACTIVEPLAYERS[0], " Ann");
}

TEST(Rows, IndexFromRow) {
    auto s = std::make_unique<TTRACKERSTATE>();
    add(*s, "Max", "255", "12");
    add(*s, "A", "20", "4");
    add(*s, "Name Blank ", "20", "3");  // ends in a blank: cannot be found from its row
    add(*s, "SixteenCharName!", "9", "3");
    s->SEGMEN = 12;
    PRINTACTING(*s);
    PRINTALLCHARS(*s);
    ASSERT_EQ(s->ALLLINE, 5);

    // Row 3 fails on its trailing blank, and row 4, the sixteen-character name, is not found
    // either. The remaining -1 cases are empty rows or lie outside 1 to 200.
    const std::vector<std::pair<int, int>> cases = {{0, -1}, {-3, -1}, {1, 0}, {2, 1}, {3, -1}, {4, -1}, {5, -1},
                                                    {200, -1}, {201, -1}};
    for (const auto& [row, index] : cases) EXPECT_EQ(ALLINDEX(*s, row), index) << "row " << row;
    EXPECT_EQ(ACTINGINDEX(*s, 2), 1);

    s->COMBATROSTER.at(1)->HFLAG = true;
    PRINTHOLDING(*s);
    EXPECT_EQ(HOLDINGINDEX(*s, 1), 1);
    EXPECT_EQ(HOLDINGINDEX(*s, 2), -1);
    EXPECT_EQ(HOLDINGINDEX(*s, 0), -1);

    // A row whose character left the roster finds nothing.
    delete s->COMBATROSTER.atRemove(1);
    // Row 2 still shows A because nothing was printed again, while index 1 now belongs to another
    // character.
    EXPECT_EQ(ALLINDEX(*s, 2), -1);
}

TEST(Rows, WideStunDoesNotDisturbTheLookup) {
    auto s = std::make_unique<TTRACKERSTATE>();
    ASSERT_EQ(s->COMBATROSTER.insert(
                  std::make_unique<TCHARACTER>("Tank", "5", "2", "255", "255", "255", "-1000", "32000", -1, 0, "")),
              nullptr);
    PRINTALLCHARS(*s);
    EXPECT_EQ(ALLINDEX(*s, 1), 0);
}

TEST(Rows, MoreCharactersThanRowsShowTheFirst200) {
    auto s = std::make_unique<TTRACKERSTATE>();
    // Starting at 1000 keeps every number four digits long, so name order equals insertion order,
    // and SPD 12 puts them all in the acting list too.
    for (int i = 0; i < 205; ++i) add(*s, "C" + std::to_string(1000 + i), "10", "12");
    PRINTALLCHARS(*s);
    PRINTACTING(*s);
    EXPECT_EQ(s->ALLLINE, 201);
    EXPECT_EQ(s->ACTLINE, 201);
    EXPECT_EQ(ALLINDEX(*s, 200), 199);
    EXPECT_EQ(ALLINDEX(*s, 201), -1);
}
