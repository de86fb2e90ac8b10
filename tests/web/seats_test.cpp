/*
 * Checks how seats are handed out, kept and given up: join makes a seat with a token, resume and
 * pageGone follow the pages that use it, and expire or leave frees it. Times are passed in, so no
 * test has to wait.
 */
#include "web/seats.h"

#include <gtest/gtest.h>

namespace {

using web::TREFUSAL;
using namespace std::chrono_literals;

// Tokens come out as t1, t2 and so on; mutable lets the lambda raise its own count.
web::TSEATS counterSeats() {
    return web::TSEATS([n = 0]() mutable { return "t" + std::to_string(++n); });
}

TEST(Seats, RefuseABadNameADuplicateAndThe21st) {
    auto seats = counterSeats();
    EXPECT_EQ(seats.join("").refusal, TREFUSAL::badName);
    ASSERT_EQ(seats.join("Al").refusal, TREFUSAL::none);
    EXPECT_EQ(seats.join(" Al ").refusal, TREFUSAL::nameTaken);
    EXPECT_EQ(seats.join("al").refusal, TREFUSAL::none);  // names differ by case, as the remote's list sorts them
    // Al and al hold two seats and P2 to P19 take 18 more, which makes 20.
    for (int i = 2; i < 20; ++i) ASSERT_EQ(seats.join("P" + std::to_string(i)).refusal, TREFUSAL::none);
    EXPECT_EQ(seats.size(), 20u);
    EXPECT_EQ(seats.join("Late").refusal, TREFUSAL::tableFull);
    EXPECT_EQ(web::refusalText(TREFUSAL::tableFull), "The table is full.");
}

TEST(Seats, AreKeptForTheGraceTimeAfterTheLastPageWent) {
    auto seats = counterSeats();
    const auto t0 = web::Clock::time_point{} + 1h;
    const std::string token = seats.join("Al").seat->token;
    ASSERT_NE(seats.resume(token), nullptr);  // a second tab
    seats.pageGone(token, t0);
    EXPECT_TRUE(seats.expire(t0 + 120s).empty()) << "one page is still open";
    seats.pageGone(token, t0 + 10s);
    // The last page went at 10 s, so 69 s is 59 s later and within the grace time of 60 s; further
    // down, 100 s to 160 s is the full time and ends it.
    EXPECT_TRUE(seats.expire(t0 + 69s).empty());
    ASSERT_NE(seats.resume(token), nullptr) << "a reload within the grace time keeps the seat";
    seats.pageGone(token, t0 + 100s);
    EXPECT_EQ(seats.expire(t0 + 160s), std::vector<std::string>{"Al"});
    EXPECT_EQ(seats.resume(token), nullptr);
}

TEST(Seats, LeaveGivesTheSeatUpAtOnce) {
    auto seats = counterSeats();
    const std::string token = seats.join("Al").seat->token;
    EXPECT_EQ(seats.leave("nobody"), std::nullopt);
    EXPECT_EQ(seats.leave(token), "Al");
    EXPECT_EQ(seats.find(token), nullptr);
    EXPECT_EQ(seats.join("Al").refusal, TREFUSAL::none);
}

}  // namespace
