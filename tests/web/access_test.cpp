/*
 * Pins down the access rules of the web table by calling them directly with literal strings and
 * made-up clock times, so the tests need no server and no sleeping.
 */
#include "web/access.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

TEST(TableCode, IsAskedForOnlyWhenSet) {
    const web::TTABLECODE none("");
    EXPECT_TRUE(none.accepts("anything"));
    const web::TTABLECODE code("123456");
    EXPECT_TRUE(code.accepts("123456"));
    // One digit short, one digit long and a wrong last digit: neither a prefix nor an extension of
    // the code passes.
    for (const char* wrong : {"", "12345", "1234567", "123457"}) EXPECT_FALSE(code.accepts(wrong)) << wrong;
    const std::string random = web::randomTableCode();
    EXPECT_EQ(random.size(), 6u);
    EXPECT_EQ(random.find_first_not_of("0123456789"), std::string::npos);
}

TEST(Origin, MustBeThePagesOwnHost) {
    EXPECT_TRUE(web::originMatchesHost("http://192.168.1.10:8080", "192.168.1.10:8080"));
    EXPECT_TRUE(web::originMatchesHost("http://LOCALHOST:8080", "localhost:8080"));
    EXPECT_FALSE(web::originMatchesHost("http://evil.example:8080", "192.168.1.10:8080"));
    // The host is the same and only the port differs, which is enough to refuse.
    EXPECT_FALSE(web::originMatchesHost("http://192.168.1.10:8081", "192.168.1.10:8080"));
    EXPECT_FALSE(web::originMatchesHost("", "192.168.1.10:8080"));
    EXPECT_FALSE(web::originMatchesHost("null", "192.168.1.10:8080"));
    // Both host parts are empty here, so a bare equality test would accept the pair.
    EXPECT_FALSE(web::originMatchesHost("http://", ""));
}

TEST(QueryCode, IsTakenFromTheTarget) {
    std::string path;
    EXPECT_EQ(web::queryCode("/ws?code=123456", path), "123456");
    EXPECT_EQ(path, "/ws");
    EXPECT_EQ(web::queryCode("/ws?x=1&code=42", path), "42");
    EXPECT_EQ(web::queryCode("/ws", path), "");
    // The parameter name must match whole: "codex" merely begins with "code".
    EXPECT_EQ(web::queryCode("/ws?codex=1", path), "");
}

TEST(RateLimit, AdmitsABurstThenTheSteadyRate) {
    web::TRATELIMIT limit(20, 40);
    const auto t0 = std::chrono::steady_clock::time_point{} + 1h;
    int admitted = 0;
    for (int i = 0; i < 100; ++i) admitted += limit.admit(t0);
    EXPECT_EQ(admitted, 40);
    EXPECT_FALSE(limit.admit(t0 + 10ms));
    // At 20 a second, 60 ms earns 1.2 admissions where 10 ms earned only 0.2.
    EXPECT_TRUE(limit.admit(t0 + 60ms));
    admitted = 0;
    for (int i = 1; i <= 100; ++i) admitted += limit.admit(t0 + 60ms + i * 50ms);  // 20 a second
    EXPECT_EQ(admitted, 100);
}

}  // namespace
