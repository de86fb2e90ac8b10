/*
 * Translates between terminal bytes and PC key codes in both directions. For input, single bytes
 * and Alt keys are computed from a scan code table, while escape sequences go through
 * findSpecialKey, modifierState and modifiedCode in turn. terminalBytesOf goes the other way by
 * searching the same functions and tables for a match, so a changed entry affects input and output
 * alike. The searches take the first match, which makes the order of the entries matter.
 */
#include "platform/tv/keytable.h"

#include <array>
#include <string_view>

#include "platform/tv/cp437.h"

namespace tv {
namespace {

// Scan code of the key that types each ASCII character 0x20..0x7E (US layout).
constexpr std::array<std::uint8_t, 95> kScanOfPrintable = {
    0x39, 0x02, 0x28, 0x04, 0x05, 0x06, 0x08, 0x28, 0x0A, 0x0B, 0x09, 0x0D, 0x33, 0x0C, 0x34, 0x35,  // ' '../
    0x0B, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A,                                      // 0..9
    0x27, 0x27, 0x33, 0x0D, 0x34, 0x35, 0x03,                                                        // :..@
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,                    // A..M
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,                    // N..Z
    0x1A, 0x2B, 0x1B, 0x07, 0x0C, 0x29,                                                              // [..`
    0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17, 0x24, 0x25, 0x26, 0x32,                    // a..m
    0x31, 0x18, 0x19, 0x10, 0x13, 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C,                    // n..z
    0x1A, 0x2B, 0x1B, 0x29,                                                                          // {..~
};

constexpr bool isPrintable(int b) { return b >= 0x20 && b < 0x7F; }
// Valid only where isPrintable holds; other values index outside the table.
constexpr std::uint8_t scanOfPrintable(int b) { return kScanOfPrintable[b - 0x20]; }
constexpr KeyCode make(int scan, int ch) { return KeyCode(scan << 8 | ch); }

// Keys a PC gives for control bytes other than Ctrl+letter, and Alt with a control key.
constexpr KeyCode kCtrlAt = 0x0300, kCtrlBackslash = 0x2B1C, kCtrlRightBracket = 0x1B1D,
                  kCtrlCaret = 0x071E, kCtrlUnderscore = 0x0C1F;
constexpr KeyCode kAltBack = 0x0E00, kAltEnter = 0x1C00;

// Function key scan codes run consecutively: base 0x3B with n = 2 gives 0x3D00, kbF3.
constexpr KeyCode fkey(int base, int n) { return KeyCode((base + n) << 8); }
// The four bases start the plain, Shift, Ctrl and Alt rows, so n = 4 gives 0x3F00, 0x5800, 0x6200
// and 0x6C00 for F5. F11 and F12 do not continue these rows and are written out in the table.
constexpr SpecialKey fn(char final, int number, int n) {  // F1..F10, n = 0..9
    return {final, number, fkey(0x3B, n), fkey(0x54, n), fkey(0x5E, n), fkey(0x68, n)};
}

// A key's first entry is the form terminalBytesOf produces.
constexpr std::array<SpecialKey, 31> kSpecialKeys = {{
    {'A', 0, kbUp, kbUp, 0x8D00, 0x9800},
    {'B', 0, kbDown, kbDown, 0x9100, 0xA000},
    {'C', 0, kbRight, kbRight, kbCtrlRight, 0x9D00},
    {'D', 0, kbLeft, kbLeft, kbCtrlLeft, 0x9B00},
    {'H', 0, kbHome, kbHome, kbCtrlHome, 0x9700},
    {'F', 0, kbEnd, kbEnd, kbCtrlEnd, 0x9F00},
    {'~', 1, kbHome, kbHome, kbCtrlHome, 0x9700},
    {'~', 7, kbHome, kbHome, kbCtrlHome, 0x9700},
    {'~', 4, kbEnd, kbEnd, kbCtrlEnd, 0x9F00},
    {'~', 8, kbEnd, kbEnd, kbCtrlEnd, 0x9F00},
    {'~', 2, kbIns, kbShiftIns, kbCtrlIns, 0xA200},
    {'~', 3, kbDel, kbShiftDel, kbCtrlDel, 0xA300},
    {'~', 5, kbPgUp, kbPgUp, kbCtrlPgUp, 0x9900},
    {'~', 6, kbPgDn, kbPgDn, kbCtrlPgDn, 0xA100},
    {'Z', 0, kbShiftTab, kbShiftTab, kbShiftTab, kbShiftTab},
    fn('P', 0, 0), fn('Q', 0, 1), fn('R', 0, 2), fn('S', 0, 3),
    fn('~', 11, 0), fn('~', 12, 1), fn('~', 13, 2), fn('~', 14, 3), fn('~', 15, 4),
    fn('~', 17, 5), fn('~', 18, 6), fn('~', 19, 7), fn('~', 20, 8), fn('~', 21, 9),
    {'~', 23, 0x8500, 0x8700, 0x8900, 0x8B00},
    {'~', 24, 0x8600, 0x8800, 0x8A00, 0x8C00},
}};

// Characters whose Alt key terminalBytesOf sends, in order of preference.
constexpr std::string_view kAltPreferred = "abcdefghijklmnopqrstuvwxyz1234567890-=[];'`\\,./ ";

std::string specialKeyBytes(const SpecialKey& s, int modifier) {
    // This sequence already means Shift+Tab, so a modifier is not added.
    if (s.final == 'Z') return "\x1b[Z";
    if (s.final == '~') {
        std::string out = "\x1b[" + std::to_string(s.number);
        if (modifier > 1) out += ";" + std::to_string(modifier);
        return out + '~';
    }
    // The modifier must be the second parameter, so a 1 fills the first: Ctrl+Up is ESC [ 1 ; 5 A.
    if (modifier > 1) return "\x1b[1;" + std::to_string(modifier) + s.final;
    // Unmodified F1 to F4 use the ESC O form, the other letter keys ESC [.
    return std::string(s.final >= 'P' && s.final <= 'S' ? "\x1bO" : "\x1b[") + s.final;
}

}  // namespace

const SpecialKey* findSpecialKey(char final, int number) {
    for (const SpecialKey& k : kSpecialKeys)
        if (k.final == final && k.number == number) return &k;
    // A null result means an unknown key; otherwise the pointer is to the static table and stays
    // valid.
    return nullptr;
}

std::optional<std::uint16_t> modifierState(int param) {
    if (param < 1 || param > 16) return std::nullopt;
    // The parameter is one more than a set of bits: 6 gives 5, which is Shift and Ctrl. Bits 2 and
    // 8 both count as Alt.
    const int m = param - 1;
    std::uint16_t state = 0;
    if (m & 1) state |= kbShift;
    if (m & (2 | 8)) state |= kbAltShift;
    if (m & 4) state |= kbCtrlShift;
    return state;
}

KeyCode modifiedCode(const SpecialKey& k, std::uint16_t state) {
    // A key has one code per modifier, so with several held Ctrl wins over Alt and Alt over Shift.
    // The state passed beside the code still tells them all.
    if (state & kbCtrlShift) return k.ctrl;
    if (state & kbAltShift) return k.alt;
    if (state & kbShift) return k.shift;
    return k.plain;
}

KeyCode keyCodeOfByte(std::uint8_t b) {
    // These bytes must be picked out before the Ctrl+letter rule below, which would turn 0x0D into
    // Ctrl+M.
    switch (b) {
        case 0x0D: return kbEnter;
        case 0x09: return kbTab;
        case 0x08:
        case 0x7F: return kbBack;
        case 0x1B: return kbNoKey;
        case 0x00: return kCtrlAt;
        case 0x1C: return kCtrlBackslash;
        case 0x1D: return kCtrlRightBracket;
        case 0x1E: return kCtrlCaret;
        case 0x1F: return kCtrlUnderscore;
        default: break;
    }
    // Only 0x01 to 0x1A get here, one for each letter: byte 3 takes the scan code of 'c' and gives
    // 0x2E03, kbCtrlC.
    if (b < 0x20) return make(scanOfPrintable('a' + b - 1), b);
    if (isPrintable(b)) return make(scanOfPrintable(b), b);
    return kbNoKey;
}

KeyCode altKeyCodeOfByte(std::uint8_t b) {
    if (b == 0x7F || b == 0x08) return kAltBack;
    if (b == 0x0D) return kAltEnter;
    // Alt+Space has a code of its own, not one made from the space bar's scan code.
    if (b == ' ') return kbAltSpace;
    if (!isPrintable(b)) return kbNoKey;
    // Characters on the same key share a scan code, so '1' and '!' both have 0x02 and both give
    // 0x7800, kbAlt1.
    const std::uint8_t scan = scanOfPrintable(b);
    // The digit row (1..0, -, =) has its own Alt codes 0x78..0x83.
    if (scan >= 0x02 && scan <= 0x0D) return KeyCode((scan + 0x76) << 8);
    return KeyCode(scan << 8);
}

std::string terminalBytesOf(KeyCode k, std::uint16_t shiftState) {
    if (k == kbNoKey) return {};
    // Esc and Backspace are settled before the search: keyCodeOfByte gives no key for 0x1B, and
    // the search would find 0x08 for Backspace before reaching 0x7F.
    if (k == kbEsc) return "\x1b";
    if (k == kbBack) return "\x7f";
    for (int b = 0; b < 0x7F; ++b)
        if (keyCodeOfByte(static_cast<std::uint8_t>(b)) == k) return std::string(1, static_cast<char>(b));
    const std::uint8_t ch = charOf(k);
    // Scan code 0 with a high character is how the decoder delivers a non-ASCII character, so it
    // goes out as UTF-8.
    if (ch >= 0x80 && scanOf(k) == 0) {
        std::string out;
        cp437::appendUtf8(out, cp437::toUnicode(ch));
        return out;
    }
    // What follows covers codes without a character; others unmatched so far, such as kbCtrlEnter,
    // have no bytes.
    if (ch != 0) return {};
    for (char c : kAltPreferred)
        if (altKeyCodeOfByte(static_cast<std::uint8_t>(c)) == k) return std::string("\x1b") + c;
    if (k == kAltBack) return "\x1b\x7f";
    if (k == kAltEnter) return "\x1b\r";
    for (const SpecialKey& s : kSpecialKeys) {
        // A variant counts only where it differs from the plain code. Shift+Home has the same code
        // as Home, so the last test below adds the modifier from shiftState. For kbCtrlLeft this
        // line gives ESC [ 1 ; 5 D.
        if (k == s.ctrl && k != s.plain) return specialKeyBytes(s, 5);
        if (k == s.alt && k != s.plain) return specialKeyBytes(s, 3);
        if (k == s.shift && k != s.plain) return specialKeyBytes(s, 2);
        if (k == s.plain) return specialKeyBytes(s, (shiftState & kbShift) ? 2 : 1);
    }
    return {};
}

}  // namespace tv
