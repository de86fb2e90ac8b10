#pragma once
// The one table between PC key codes and the bytes terminals send for keys, used both
// to decode input (keydecoder.h) and to produce it (tests typing keys).
#include <cstdint>
#include <optional>
#include <string>

#include "platform/tv/keys.h"

namespace tv {

// One way a terminal reports a function or navigation key: a CSI/SS3 final letter
// (ESC [ A, ESC O P, ESC [ 1 ; 5 A), or '~' after a number (ESC [ 15 ~, ESC [ 3 ; 2 ~).
struct SpecialKey {
    char final;
    int number;  // before '~'; 0 for letter forms
    KeyCode plain, shift, ctrl, alt;
};

// The key reported by final byte and number, or nullptr when no key has that form.
const SpecialKey* findSpecialKey(char final, int number);

// The xterm modifier parameter (1 + shift 1, alt 2, ctrl 4, meta 8) as the kbShift,
// kbAltShift and kbCtrlShift bits; nothing when out of range.
std::optional<std::uint16_t> modifierState(int param);

// k's code with the given modifiers: Ctrl wins over Alt, Alt over Shift.
KeyCode modifiedCode(const SpecialKey& k, std::uint16_t state);

// The key of a byte typed on its own: printable ASCII with its key's scan code
// ('a' -> 0x1E61), Enter, Tab, Backspace (0x08 and 0x7F: terminals differ), and the
// control bytes as Ctrl keys (0x03 -> Ctrl+C 0x2E03). kbNoKey for ESC and bytes >= 0x80.
KeyCode keyCodeOfByte(std::uint8_t b);

// The key of ESC followed by byte b (Alt held): 'a' or 'A' -> Alt+A 0x1E00, '1' ->
// Alt+1 0x7800, ' ' -> 0x0200, DEL -> Alt+Backspace, CR -> Alt+Enter; else kbNoKey.
KeyCode altKeyCodeOfByte(std::uint8_t b);

// The bytes an xterm-compatible terminal sends for key k (with kbShift in shiftState
// for the shifted arrows and navigation keys, whose codes equal the plain ones); empty
// when the decoder would not read those bytes back as k.
std::string terminalBytesOf(KeyCode k, std::uint16_t shiftState = 0);

}  // namespace tv
