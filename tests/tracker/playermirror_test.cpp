// The tracker's mirror of the remote's players: joins numbered by announcement, names
// kept with their blanks, duplicates and unknown indexes leaving the list alone.
#include "tracker/playermirror.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using tracker::TTRACKERSTATE;

// Plays join and leave announcements into a fresh tracker state and reads the player list back
// through names(), which walks the list in its own order and copies every NAME. Whole names are
// compared, so a lost trailing blank fails as surely as a wrong order.
std::vector<std::string> names(const TTRACKERSTATE& s) {
    std::vector<std::string> v;
    s.PLAYERS.forEach([&](const tracker::TPLAYER& p) { v.push_back(p.NAME); });
    return v;
}

TEST(PlayerMirror, JoinsKeepTheirBlanksSortByNameAndAreNumberedByAnnouncement) {
    TTRACKERSTATE s;
    tracker::PLAYERJOINED(s, "Zed            ");
    tracker::PLAYERJOINED(s, "Al             ");
    tracker::PLAYERJOINED(s, "Al             ");  // announced twice: one entry
    EXPECT_EQ(names(s), (std::vector<std::string>{"Al             ", "Zed            "}));
    // Announcements are counted, not entries: three joins leave two players, and Al keeps number 2
    // from the first time it was announced.
    EXPECT_EQ(s.PLAYERCOUNT, 3);
    EXPECT_EQ(s.PLAYERS.at(0)->PLAYERNUM, 2);
    EXPECT_EQ(s.PLAYERS.at(1)->PLAYERNUM, 1);
    EXPECT_EQ(s.PLAYERS.at(0)->PASSWORD, "");
}

TEST(PlayerMirror, LeavingRemovesByIndexAndIgnoresAnIndexOfNoPlayer) {
    TTRACKERSTATE s;
    for (const char* n : {"A", "B", "C"}) tracker::PLAYERJOINED(s, n);
    EXPECT_TRUE(tracker::PLAYERLEFT(s, 1));
    EXPECT_EQ(names(s), (std::vector<std::string>{"A", "C"}));
    // With B gone two players remain, so 2 is the first index past the end.
    for (int index : {-1, 2, 255}) EXPECT_FALSE(tracker::PLAYERLEFT(s, index)) << index;
    EXPECT_EQ(names(s), (std::vector<std::string>{"A", "C"}));
}

TEST(PlayerMirror, StopsGrowingWhenAByteCanNoLongerNameEveryPlayer) {
    TTRACKERSTATE s;
    // The <= makes PLAYERSMAX + 1 joins, all with different names, so only the limit can turn the
    // last one away.
    for (std::size_t i = 0; i <= tracker::PLAYERSMAX; ++i) tracker::PLAYERJOINED(s, "P" + std::to_string(i));
    EXPECT_EQ(static_cast<std::size_t>(s.PLAYERS.getCount()), tracker::PLAYERSMAX);
}

}  // namespace
