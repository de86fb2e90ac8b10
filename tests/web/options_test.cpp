/*
 * Checks that parseOptions yields either a full set of options, with defaults for what was not
 * given, or no options and an error text.
 */
#include "web/options.h"

#include <gtest/gtest.h>

namespace {

web::TPARSED parse(std::vector<std::string_view> args) { return web::parseOptions(args); }

TEST(Options, DefaultAndGiven) {
    const auto plain = parse({});
    ASSERT_TRUE(plain.options);
    EXPECT_EQ(plain.options->address, "127.0.0.1");
    EXPECT_EQ(plain.options->port, 8080);
    EXPECT_EQ(plain.options->com, 1);
    const auto given = parse({"--com", "2", "--listen", "192.168.1.10:9000", "--code", "abc123"});
    ASSERT_TRUE(given.options);
    EXPECT_EQ(given.options->com, 2);
    EXPECT_EQ(given.options->address, "192.168.1.10");
    EXPECT_EQ(given.options->port, 9000);
    EXPECT_EQ(given.options->code, "abc123");
    // A bare number is taken as the port and leaves the address at its default.
    const auto portOnly = parse({"--listen", "9001"});
    ASSERT_TRUE(portOnly.options);
    EXPECT_EQ(portOnly.options->address, "127.0.0.1");
    // The brackets keep the colons of an IPv6 address apart from the one before the port.
    const auto v6 = parse({"--listen", "[::1]:9002"});
    ASSERT_TRUE(v6.options);
    EXPECT_EQ(v6.options->address, "::1");
}

TEST(Options, RefusedWithAReason) {
    // Among these, 70000 is past 65535, the highest port, and the lone --com lacks its value.
    for (const auto& args : std::vector<std::vector<std::string_view>>{
             {"--com"}, {"--com", "5"}, {"--com", "0"}, {"--listen", "host:"}, {"--listen", "70000"},
             {"--code", "12 34"}, {"--code", ""}, {"--bogus"}}) {
        const auto parsed = parse(args);
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_FALSE(parsed.error.empty());
    }
}

}  // namespace
