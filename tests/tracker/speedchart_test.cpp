// The speed chart read segment by segment agrees with the table read SPD by SPD.
#include <gtest/gtest.h>

#include <vector>

#include "tracker/speedchart.h"

// Rebuilds each SPD's list of segments by asking actsInSegment about segments 1 to 12 and compares
// it with a table written out by hand, whose index is the SPD. SPDs 13 to 255 have no row and must
// never act.
TEST(SpeedChart, MatchesTheSegmentsOfEachSpd) {
    const std::vector<std::vector<int>> segmentsOf = {
        {},
        {7},
        {6, 12},
        {4, 8, 12},
        {3, 6, 9, 12},
        {3, 5, 8, 10, 12},
        {2, 4, 6, 8, 10, 12},
        {2, 4, 6, 7, 9, 11, 12},
        {2, 3, 5, 6, 8, 9, 11, 12},
        {2, 3, 4, 6, 7, 8, 10, 11, 12},
        {2, 3, 4, 5, 6, 8, 9, 10, 11, 12},
        {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
    };
    for (int spd = 0; spd <= 255; ++spd) {
        std::vector<int> acts;
        for (int segment = 1; segment <= 12; ++segment)
            if (tracker::actsInSegment(spd, segment)) acts.push_back(segment);
        const std::vector<int> expected = spd <= 12 ? segmentsOf[static_cast<std::size_t>(spd)] : std::vector<int>{};
        EXPECT_EQ(acts, expected) << "SPD " << spd;
    }
    // SPD 12 acts in every segment, so only the segment being outside 1 to 12 can make these
    // false.
    EXPECT_FALSE(tracker::actsInSegment(12, 0));
    EXPECT_FALSE(tracker::actsInSegment(12, 13));
}
