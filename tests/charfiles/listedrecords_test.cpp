// The pass that picks a file's listed records, on its own: what the file's record count
// says to make room for may be short of what comes (a file that grew while it was read).
#include "charfiles/listedrecords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/char_record.h"

namespace charfiles {
namespace {

using testing_support::charRecord;
using Taken = ListedRecords::Taken;

Taken take(ListedRecords& listed, const std::string& name) {
    const auto bytes = charRecord(name);
    return listed.take(std::span<const std::uint8_t, CHARNEWTYPE::SIZE>(bytes.data(), CHARNEWTYPE::SIZE));
}

TEST(ListedRecordsTest, MoreRecordsThanExpectedAreAllSeenThenTheRoomRunsOut) {
    ListedRecords listed(100, 0);
    std::vector<std::string> names;
    for (int n = 0; n < 100; ++n) names.push_back("Hero" + std::to_string(n * 37 % 100));
    for (const std::string& name : names) ASSERT_EQ(take(listed, name), Taken::listed) << name;
    for (const char* name : {"Hero5", "@"}) EXPECT_EQ(take(listed, name), Taken::dropped) << name;
    EXPECT_FALSE(listed.cut());
    EXPECT_EQ(take(listed, "Newcomer"), Taken::full);
    EXPECT_EQ(take(listed, "Hero5"), Taken::full);  // nothing later changes the list
    EXPECT_TRUE(listed.cut());

    std::vector<std::string> order;
    listed.inNameOrder([&](std::span<const std::uint8_t, CHARNEWTYPE::SIZE> record) {
        order.emplace_back(recordNameView(record));
    });
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(order, sorted);
}

}  // namespace
}  // namespace charfiles
