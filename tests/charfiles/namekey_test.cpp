// Name keys must order exactly as the names' bytes do and give the name back.
#include "charfiles/namekey.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace charfiles {
namespace {

using namespace std::string_literals;

int sign(auto order) { return order < 0 ? -1 : order > 0 ? 1 : 0; }
int byteOrder(std::string_view a, std::string_view b) { return sign(a.compare(b)); }  // bytes as unsigned

TEST(NameKey, OrdersAsTheNamesBytes) {
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"", ""}, {"", "A"}, {"A", "B"}, {"Ann", "Anna"}, {"Ann", "Ann"},
        {"A", "A\0"s}, {"A\0"s, "A\0\0"s},                     // a prefix of zero bytes is still a prefix
        {"Hero1234", "Hero12345"}, {"Hero12345", "Hero12346"},  // across the two halves
        {"ABCDEFGH", "ABCDEFGG"}, {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNN"},
        {"z", "\x80"}, {"\xff", "\xfe\xff"}, {"\x80\x00"s, "\x7f\xff"},  // bytes above 127 sort last
    };
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(sign(NameKey(a) <=> NameKey(b)), byteOrder(a, b)) << a << " / " << b;
        EXPECT_EQ(sign(NameKey(b) <=> NameKey(a)), byteOrder(b, a)) << b << " / " << a;
    }
}

TEST(NameKey, AgreesWithTheBytesOnRandomNamesAndGivesThemBack) {
    // Few letters and every length, so that prefixes and equal names are common.
    std::mt19937 random(7);
    const std::string letters = "\0\x01" "Aa\x7f\x80\xff"s;
    std::vector<std::string> names(400);
    for (auto& name : names) {
        name.resize(random() % (NameKey::MAXLENGTH + 1));
        for (auto& c : name) c = letters[random() % letters.size()];
    }
    for (std::size_t i = 0; i + 1 < names.size(); ++i) {
        const NameKey a(names[i]), b(names[i + 1]);
        EXPECT_EQ(sign(a <=> b), byteOrder(names[i], names[i + 1])) << i;
        EXPECT_EQ(a.text(), names[i]) << i;
        EXPECT_EQ(a.size(), names[i].size()) << i;
    }
}

TEST(NameKey, ALongerNameIsCutToFifteenBytes) {
    EXPECT_EQ(NameKey("ABCDEFGHIJKLMNOPQR").text(), "ABCDEFGHIJKLMNO");
    EXPECT_EQ(NameKey("ABCDEFGHIJKLMNOPQR") <=> NameKey("ABCDEFGHIJKLMNO"), std::strong_ordering::equal);
}

}  // namespace
}  // namespace charfiles
