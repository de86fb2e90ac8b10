// A chat's text as keystrokes build it.
#include "remote/chattext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(RemoteChatText, KeysBuildTheText) {
    const struct {
        const char* what;
        // Each key holds its scan code in the high byte and its character in the low byte: 0x2368
        // types 'h', while 0x3B00 has character 0 and adds nothing. In the Backspace case the
        // third Backspace meets an empty text and must leave it so.
        std::vector<std::uint16_t> keys;
        std::string text;
    } cases[] = {
        {"characters and Enter", {0x2368, 0x1769, 0x1C0D, 0x1E61}, "hi\na"},
        {"Backspace takes back one, also a line end", {0x2368, 0x1C0D, 0x0E08, 0x0E08, 0x0E08, 0x1769}, "i"},
        {"keys without a character change nothing", {0x3B00, 0x4B00, 0x1F00, 0x011B, 0x6000, 0x0E7F}, ""},
        {"Tab and CP437 characters are kept", {0x0F09, 0x0082, 0x0081}, "\t\x82\x81"},
    };
    for (const auto& c : cases) {
        remote::TCHATTEXT t;
        for (std::uint16_t k : c.keys) t.type(k);
        EXPECT_EQ(t.text(), c.text) << c.what;
    }
}

TEST(RemoteChatText, StopsGrowingAtItsLimitButStillTakesBack) {
    remote::TCHATTEXT t;
    for (std::size_t i = 0; i < remote::CHATTEXTMAX + 10; ++i) t.type(0x1E61);
    EXPECT_EQ(t.text().size(), remote::CHATTEXTMAX);
    // At the limit a Backspace frees one place, so 'b' fits and the size is back at CHATTEXTMAX.
    t.type(0x0E08);
    t.type(0x3062);
    EXPECT_EQ(t.text().back(), 'b');
    EXPECT_EQ(t.text().size(), remote::CHATTEXTMAX);
}

}  // namespace
