#pragma once
// What a page may ask, parsed once at the edge: a JSON object with a "type" and the
// fields that type takes. Anything else (not JSON, an unknown type, a field of the wrong
// kind, a text beyond its bound) is no request, and the page that sent it is closed.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace web {

// The largest message a page may send.
inline constexpr std::size_t MESSAGEMAX = 4096;

struct TJOINREQUEST {
    std::string name;
    std::string code;
};
struct TRESUMEREQUEST {
    std::string token;
    std::string code;
};
struct TLEAVEREQUEST {};
struct TROLLREQUEST {
    std::string expression;  // at most the input line's 8 characters
};
// A step of a running explosion: '+', '-' or Esc (27).
struct TSTEPREQUEST {
    char key;
};
struct TSENDDICEREQUEST {};
struct TAUTOSENDREQUEST {
    bool on;
};
// One key typed into the chat: a character, or Enter or Backspace.
struct TKEYREQUEST {
    enum class Named { none, enter, backspace };
    Named named = Named::none;
    char32_t character = 0;  // when named is none
};
struct TCLOSECHATREQUEST {};

using TPAGEREQUEST = std::variant<TJOINREQUEST, TRESUMEREQUEST, TLEAVEREQUEST, TROLLREQUEST, TSTEPREQUEST,
                                  TSENDDICEREQUEST, TAUTOSENDREQUEST, TKEYREQUEST, TCLOSECHATREQUEST>;

std::optional<TPAGEREQUEST> parseRequest(std::string_view text);

}  // namespace web
