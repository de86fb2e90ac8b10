/*
 * Cuts the name to eight characters, then replaces the unwanted ones in place, so the length
 * stays.
 */
#include "remote/chatname.h"

namespace remote {

std::string chatFileName(std::string_view playerName) {
    std::string stem(playerName.substr(0, 8));
    bool leading = true;
    for (char& c : stem) {
        const auto byte = static_cast<unsigned char>(c);
        const bool dot = c == '.';
        // The dot test ends at the first other character: "..a.b" gives "__a.b.CHT".
        if (c == '/' || byte < 32 || byte == 127 || (leading && dot)) c = '_';
        leading = leading && dot;
    }
    return stem + ".CHT";
}

}  // namespace remote
