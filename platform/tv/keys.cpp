#include "platform/tv/keys.h"

#include <array>
#include <cctype>

namespace tv {

namespace {

// Letters by the BIOS scan code of their key, from scan code 0x10 (Q) to 0x32 (M).
constexpr std::array<char, 0x23> altLetters = {
    'Q', 'W', 'E', 'R', 'T', 'Y', 'U', 'I', 'O', 'P', 0, 0, 0, 0,
    'A', 'S', 'D', 'F', 'G', 'H', 'J', 'K', 'L', 0, 0, 0, 0, 0,
    'Z', 'X', 'C', 'V', 'B', 'N', 'M'};
constexpr std::uint8_t firstLetterScan = 0x10;

// Alt+1..Alt+9, Alt+0 have scan codes 0x78..0x81.
constexpr std::array<char, 10> altDigits = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
constexpr std::uint8_t firstDigitScan = 0x78;

// Alt+Space stands for the triple bar, the hot key of a menu titled with it.
constexpr char tripleBar = '\xF0';
constexpr std::uint8_t altSpaceScan = 0x02;

}  // namespace

KeyCode altCodeOf(char c) {
    if (c == tripleBar) return kbAltSpace;
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (up == 0) return kbNoKey;
    for (std::size_t i = 0; i < altLetters.size(); ++i)
        if (altLetters[i] == up) return static_cast<KeyCode>((firstLetterScan + i) << 8);
    for (std::size_t i = 0; i < altDigits.size(); ++i)
        if (altDigits[i] == up) return static_cast<KeyCode>((firstDigitScan + i) << 8);
    return kbNoKey;
}

char altCharOf(KeyCode k) {
    if (charOf(k) != 0) return 0;
    const std::uint8_t scan = scanOf(k);
    if (scan == altSpaceScan) return tripleBar;
    if (scan >= firstLetterScan && scan < firstLetterScan + altLetters.size())
        return altLetters[scan - firstLetterScan];
    if (scan >= firstDigitScan && scan < firstDigitScan + altDigits.size())
        return altDigits[scan - firstDigitScan];
    return 0;
}

}  // namespace tv
