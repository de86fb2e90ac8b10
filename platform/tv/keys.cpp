#include "platform/tv/keys.h"

#include <string_view>

#include "platform/tv/keytable.h"

namespace tv {

namespace {

// Alt+Space stands for the triple bar, the hot key of a menu titled with it.
constexpr char tripleBar = '\xF0';

// The characters that have an Alt key of their own, as altCharOf names them.
constexpr std::string_view altChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

bool hasAltKey(char c) { return altChars.find(c) != std::string_view::npos; }

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

KeyCode altCodeOf(char c) {
    if (c == tripleBar) return kbAltSpace;
    const char up = upper(c);
    if (!hasAltKey(up)) return kbNoKey;
    return altKeyCodeOfByte(static_cast<std::uint8_t>(up));
}

char altCharOf(KeyCode k) {
    if (k == kbAltSpace) return tripleBar;
    for (char c : altChars)
        if (altKeyCodeOfByte(static_cast<std::uint8_t>(c)) == k) return c;
    return 0;
}

}  // namespace tv
