#include "link/chatfile.h"

#include "platform/dos/cp437.h"

namespace comlink {

namespace {
constexpr std::size_t NAMECHARS = 8;
}

std::string chatFileName(std::string_view playerName) {
    std::string stem(playerName.substr(0, NAMECHARS));
    bool leading = true;
    for (char& c : stem) {
        const auto byte = static_cast<unsigned char>(c);
        leading = leading && c == '.';
        if (c == '/' || byte < 32 || byte == 127 || leading) c = '_';
    }
    // An empty stem would make the hidden file ".CHT".
    if (stem.empty()) stem.push_back('_');
    // ASCII stays as it is; only the PC letters and signs above 127 change form.
    std::string name = dos::cp437::toUtf8(stem);
    name.append(".CHT");
    return name;
}

}  // namespace comlink
