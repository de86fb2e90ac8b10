#pragma once
// A chat keystroke on the wire: the key's scan code, then its character code. A character
// that no PC key types (a CP437 letter such as "é", key code 0x0082) has no scan code of
// its own; a 0 there would read as "no byte" at a receiver that polls with COMREADCH, so
// it goes out with a stand-in scan code that names no special key: the Space bar's.
// Receivers type the character code of any pair whose code is not a special key.
#include <cstdint>

namespace comlink {

constexpr std::uint8_t STANDINSCAN = 0x39;

struct TKEYSTROKEPAIR {
    std::uint8_t scan;
    std::uint8_t character;

    bool operator==(const TKEYSTROKEPAIR&) const = default;
};

// The pair a key code goes out as: its own bytes, or STANDINSCAN and the character code
// when the scan code is 0 and the character is not.
TKEYSTROKEPAIR KEYSTROKEPAIR(std::uint16_t keyCode);

}  // namespace comlink
