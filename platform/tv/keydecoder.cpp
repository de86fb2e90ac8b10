/*
 * Turns terminal bytes into events, one unit for each call of next. The first byte picks the path:
 * a plain byte, a UTF-8 character, or ESC, which leads on to csi, ss3 or an Alt key. Key sequences
 * are reduced to a final byte and numbers and looked up in the key table. Both mouse report forms
 * are reduced to a code, a cell and a release flag and meet in mouse, which alone uses the state
 * kept between calls.
 */
#include "platform/tv/keydecoder.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/tv/cp437.h"
#include "platform/tv/keytable.h"

namespace tv {
namespace {

// The constant true lets callers return the call's result as their own.
bool keyEvent(TEvent& ev, KeyCode code, std::uint16_t state = 0) {
    ev = TEvent::key(code, state);
    return true;
}

// Reads a sequence's parameter and intermediate bytes up to its final byte. Returns the
// final byte, or nothing when the sequence broke off (a time-out, or a byte that cannot
// be part of it, which is put back); either way the bytes read are consumed.
std::optional<char> readSequence(TByteSource& in, std::string& params, int first) {
    constexpr std::size_t kMaxKept = 32;
    for (int b = first;; b = in.get(TKeyDecoder::kEscapeTimeoutMs)) {
        if (b < 0) return std::nullopt;
        if (b >= 0x40 && b <= 0x7E) return static_cast<char>(b);
        if (b < 0x20 || b > 0x7E) {
            in.unget(static_cast<std::uint8_t>(b));
            return std::nullopt;
        }
        // Bytes past the limit are dropped but still consumed, so an overlong sequence does not
        // spill out as typed text.
        if (params.size() < kMaxKept) params.push_back(static_cast<char>(b));
    }
}

// Splits "1;5" into numbers; nothing when a parameter is not a plain decimal number
// (private markers such as '?' and intermediates such as '$' end up here).
std::optional<std::vector<int>> numbers(std::string_view params) {
    std::vector<int> out;
    // An empty string gives no numbers at all, while ";5" gives 0 and 5; callers tell the cases
    // apart by the size.
    if (params.empty()) return out;
    out.push_back(0);
    for (char c : params) {
        if (c == ';') {
            out.push_back(0);
        } else if (c >= '0' && c <= '9') {
            // Digits stop counting once the value reaches 100000, so it stays at 999999 or less
            // and cannot overflow an int.
            if (out.back() < 100000) out.back() = out.back() * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    return out;
}

bool specialKeyEvent(TEvent& ev, char final, int number, int modifier) {
    const SpecialKey* k = findSpecialKey(final, number);
    const auto state = modifierState(modifier);
    if (!k || !state) return false;
    return keyEvent(ev, modifiedCode(*k, *state), *state);
}

bool plainByte(std::uint8_t b, TEvent& ev) {
    const KeyCode k = keyCodeOfByte(b);
    // Backspace, Tab and Enter are keys of their own although their bytes are control codes, so
    // they carry no Ctrl state. Byte 0x01 does, as Ctrl+A.
    const bool ctrl = b < 0x20 && b != 0x08 && b != 0x09 && b != 0x0D;
    return keyEvent(ev, k, ctrl ? kbCtrlShift : 0);
}

bool altKey(TEvent& ev, KeyCode k) { return keyEvent(ev, k, kbAltShift); }

bool utf8Char(TByteSource& in, int lead, TEvent& ev) {
    const int len = cp437::utf8Length(static_cast<std::uint8_t>(lead));
    if (len == 0) return false;
    std::string seq(1, static_cast<char>(lead));
    while (static_cast<int>(seq.size()) < len) {
        const int b = in.get(TKeyDecoder::kEscapeTimeoutMs);
        if (b < 0) return false;
        // A continuation byte has 10 as its top bits. Anything else starts the next unit, so it is
        // put back and only the broken character is lost.
        if ((b & 0xC0) != 0x80) {
            in.unget(static_cast<std::uint8_t>(b));
            return false;
        }
        seq.push_back(static_cast<char>(b));
    }
    const auto cp = cp437::decodeUtf8(seq);
    const auto byte = cp ? cp437::fromUnicode(*cp) : std::nullopt;
    // The event's code is the bare CP437 byte with scan code 0, a form terminalBytesOf also
    // recognises.
    return byte && keyEvent(ev, *byte);
}

}  // namespace

bool TKeyDecoder::next(TByteSource& in, TEvent& ev, int timeoutMs, std::int64_t nowMs) {
    const int b = in.get(timeoutMs);
    if (b < 0) return false;
    if (b == 0x1B) return escape(in, ev, nowMs);
    if (b >= 0x80) return utf8Char(in, b, ev);
    return plainByte(static_cast<std::uint8_t>(b), ev);
}

bool TKeyDecoder::escape(TByteSource& in, TEvent& ev, std::int64_t nowMs) {
    const int c = in.get(kEscapeTimeoutMs);
    if (c < 0) return keyEvent(ev, kbEsc);
    // '[' and 'O' are tested before the Alt lookup, which has codes for them too. csi and ss3
    // return those Alt codes when no further byte arrives in time.
    if (c == '[') return csi(in, ev, nowMs);
    if (c == 'O') return ss3(in, ev);
    if (const KeyCode k = altKeyCodeOfByte(static_cast<std::uint8_t>(c)); k != kbNoKey)
        return altKey(ev, k);
    // ESC before another ESC, a control byte or a non-ASCII character: the Esc key, and
    // the byte starts the next unit.
    in.unget(static_cast<std::uint8_t>(c));
    return keyEvent(ev, kbEsc);
}

bool TKeyDecoder::csi(TByteSource& in, TEvent& ev, std::int64_t nowMs) {
    const int first = in.get(kEscapeTimeoutMs);
    if (first < 0) return altKey(ev, altKeyCodeOfByte('['));
    if (first == '<') return sgrMouse(in, ev, nowMs);
    if (first == 'M') return x10Mouse(in, ev, nowMs);
    if (first == '[') {  // the Linux console's F1..F5: ESC [ [ A..E
        const int f = in.get(kEscapeTimeoutMs);
        // A time-out gives -1, which also falls outside the range.
        if (f < 'A' || f > 'E') return false;
        // The letter becomes the number the '~' form uses for the same key: 'C' gives 13, which is
        // F3.
        return specialKeyEvent(ev, '~', 11 + (f - 'A'), 1);
    }
    std::string params;
    const auto final = readSequence(in, params, first);
    if (!final) return false;
    const auto nums = numbers(params);
    if (!nums || nums->size() > 2) return false;
    const int modifier = nums->size() == 2 ? (*nums)[1] : 1;
    // Before '~' the first number names the key and the second the modifier: "3;2" is Del with
    // Shift.
    if (*final == '~') return !nums->empty() && specialKeyEvent(ev, '~', (*nums)[0], modifier);
    // Before a letter the first number is a mere placeholder, so "1;5" with 'A' is Ctrl+Up, and a
    // value above 1 is refused.
    if (!nums->empty() && (*nums)[0] > 1) return false;
    return specialKeyEvent(ev, *final, 0, modifier);
}

bool TKeyDecoder::ss3(TByteSource& in, TEvent& ev) {
    const int first = in.get(kEscapeTimeoutMs);
    if (first < 0) return altKey(ev, altKeyCodeOfByte('O'));
    std::string params;
    const auto final = readSequence(in, params, first);
    if (!final) return false;
    const auto nums = numbers(params);  // some terminals put the modifier here: ESC O 5 R
    if (!nums || nums->size() > 1) return false;
    if (*final == 'M') return keyEvent(ev, kbEnter);  // keypad Enter
    // "5" with 'R' gives F3 with Ctrl; without a number the modifier is 1, meaning none.
    return specialKeyEvent(ev, *final, 0, nums->empty() ? 1 : (*nums)[0]);
}

bool TKeyDecoder::sgrMouse(TByteSource& in, TEvent& ev, std::int64_t nowMs) {
    std::string params;
    const auto final = readSequence(in, params, in.get(kEscapeTimeoutMs));
    if (!final || (*final != 'M' && *final != 'm')) return false;
    const auto nums = numbers(params);
    if (!nums || nums->size() != 3) return false;
    // Reports count cells from 1 and views from 0; max keeps a reported 0 from becoming -1.
    const TPoint where{std::max(0, (*nums)[1] - 1), std::max(0, (*nums)[2] - 1)};
    return mouse((*nums)[0], where, *final == 'm', ev, nowMs);
}

bool TKeyDecoder::x10Mouse(TByteSource& in, TEvent& ev, std::int64_t nowMs) {
    std::array<int, 3> v{};
    // The three bytes are read raw, since readSequence would take a coordinate byte such as 'A'
    // for the final byte.
    for (int& b : v) {
        b = in.get(kEscapeTimeoutMs);
        if (b < 0) return false;
    }
    const int code = v[0] - 32;
    // Coordinates carry the offset 32 and count from 1, so byte 33 is cell 0.
    const TPoint where{std::max(0, v[1] - 33), std::max(0, v[2] - 33)};
    // This older form reports a release without naming the button.
    return mouse(code, where, (code & 3) == 3 && !(code & 32), ev, nowMs);
}

bool TKeyDecoder::mouse(int code, TPoint where, bool released, TEvent& ev, std::int64_t nowMs) {
    if (code < 0 || (code & (64 | 128))) return false;  // wheel and extra buttons
    constexpr std::array<std::uint8_t, 4> kButtons = {mbLeftButton, mbMiddleButton,
                                                      mbRightButton, 0};
    // The low two bits pick the button, and 3 means none. Bits 4, 8 and 16 are modifiers, and 32
    // marks motion.
    const std::uint8_t button = kButtons[code & 3];
    std::uint16_t state = 0;
    if (code & 4) state |= kbShift;
    if (code & 8) state |= kbAltShift;
    if (code & 16) state |= kbCtrlShift;

    if (released) {
        // A release that names no button lets go of all those held.
        const std::uint8_t gone = button ? button : held_;
        held_ &= static_cast<std::uint8_t>(~gone);
        ev = TEvent::mouseEvent(evMouseUp, where, gone);
    } else if (code & 32) {
        // A drag report names its button, so one whose press was not seen still becomes held.
        held_ |= button;
        ev = TEvent::mouseEvent(evMouseMove, where, held_, meMouseMoved);
    } else {
        if (!button) return false;
        held_ |= button;
        std::uint8_t flags = 0;
        // The time limit is inclusive: after a press at 1000 ms, a second at 1300 makes a double
        // click and one at 1301 starts a new pair.
        if (pressPending_ && button == lastButton_ && where == lastWhere_ &&
            nowMs - lastPressMs_ <= kDoubleClickMs) {
            flags = meDoubleClick;
            pressPending_ = false;  // a third press starts a new pair
        } else {
            pressPending_ = true;
            lastPressMs_ = nowMs;
        }
        lastButton_ = button;
        lastWhere_ = where;
        ev = TEvent::mouseEvent(evMouseDown, where, button, flags);
    }
    // Set last, because each branch above replaces the whole event.
    ev.mouse.controlKeyState = state;
    return true;
}

}  // namespace tv
