/*
 * Feeds JSON texts to parseRequest, which gives either a variant holding one typed request or
 * nothing. The refused texts run as one parameterized test per case; the accepted ones are checked
 * field by field.
 */
#include "web/requests.h"

#include <gtest/gtest.h>

namespace {

struct Refused {
    const char* label;
    std::string text;
};

// The case's label in the test's name, not its bytes.
void PrintTo(const Refused& r, std::ostream* os) { *os << r.label; }

class RefusedRequests : public testing::TestWithParam<Refused> {};

TEST_P(RefusedRequests, AreNoRequest) { EXPECT_FALSE(web::parseRequest(GetParam().text)) << GetParam().text; }

// Apart from the first, the texts are valid JSON, so the refusal must come from checking the type
// and fields, not from the JSON syntax. The last is an ordinary leave request except for its 5000
// characters of padding.
INSTANTIATE_TEST_SUITE_P(
    Pages, RefusedRequests,
    testing::Values(Refused{"notJson", "join"}, Refused{"array", "[\"join\"]"}, Refused{"noType", "{}"},
                    Refused{"unknownType", "{\"type\":\"file\",\"path\":\"/etc/passwd\"}"},
                    Refused{"typeNotText", "{\"type\":1}"}, Refused{"nameNotText", "{\"type\":\"join\",\"name\":7}"},
                    Refused{"longExpression", "{\"type\":\"roll\",\"expr\":\"123456789N\"}"},
                    Refused{"stepKey", "{\"type\":\"step\",\"key\":\"x\"}"},
                    Refused{"autoSendNotBool", "{\"type\":\"autosend\",\"on\":\"yes\"}"},
                    Refused{"twoCharacters", "{\"type\":\"key\",\"char\":\"ab\"}"},
                    Refused{"controlCharacter", "{\"type\":\"key\",\"char\":\"\\u001b\"}"},
                    Refused{"unknownKey", "{\"type\":\"key\",\"key\":\"F10\"}"},
                    Refused{"overTheBound", "{\"type\":\"leave\",\"pad\":\"" + std::string(5000, 'x') + "\"}"}),
    [](const testing::TestParamInfo<Refused>& p) { return std::string(p.param.label); });

TEST(Requests, CarryTheirTypedFields) {
    const auto join = web::parseRequest(R"({"type":"join","name":"Al","code":"123456"})");
    ASSERT_TRUE(join);
    // std::get throws when the variant holds another type, so these lines check which request was
    // made as well as its fields.
    EXPECT_EQ(std::get<web::TJOINREQUEST>(*join).name, "Al");
    EXPECT_EQ(std::get<web::TJOINREQUEST>(*join).code, "123456");
    const auto key = web::parseRequest(R"({"type":"key","char":"ë"})");
    ASSERT_TRUE(key);
    // ë is two bytes in UTF-8 but must pass as one character, where "ab" is refused.
    EXPECT_EQ(std::get<web::TKEYREQUEST>(*key).character, U'ë');
    const auto enter = web::parseRequest(R"({"type":"key","key":"Enter"})");
    ASSERT_TRUE(enter);
    EXPECT_EQ(std::get<web::TKEYREQUEST>(*enter).named, web::TKEYREQUEST::Named::enter);
    const auto step = web::parseRequest(R"({"type":"step","key":"Esc"})");
    ASSERT_TRUE(step);
    // Esc arrives as a name and is stored as its character code 27.
    EXPECT_EQ(std::get<web::TSTEPREQUEST>(*step).key, 27);
    EXPECT_TRUE(web::parseRequest(R"({"type":"resume","token":"abc"})")) << "no code: an empty one";
}

}  // namespace
