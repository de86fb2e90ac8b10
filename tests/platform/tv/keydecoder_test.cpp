/*
 * Feeds byte strings such as a terminal sends to the key decoder and checks the PC key codes,
 * shift states and mouse events that come out, then checks that the bytes the key table gives for
 * a key decode back to it. Input goes through decodeAll, which calls one decoder until its byte
 * source is empty. A decoder remembers mouse presses between calls, so a test makes a new one per
 * case unless that memory is what it checks. Times are passed in by hand, so double-click results
 * don't depend on a real clock.
 */
#include "platform/tv/keydecoder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/tv/keytable.h"

using namespace tv;

namespace {

// Every event the decoder makes of bytes, all at time nowMs.
std::vector<TEvent> decodeAll(TKeyDecoder& d, std::string_view bytes, std::int64_t nowMs = 1000) {
    TStringByteSource in(bytes);
    std::vector<TEvent> out;
    // A false result means bytes were swallowed without an event, so the loop goes by atEnd and
    // not by the result. It ends only as long as the calls to next keep taking bytes.
    while (!in.atEnd()) {
        TEvent ev;
        if (d.next(in, ev, 0, nowMs)) out.push_back(ev);
    }
    return out;
}

// Anything but a key press becomes 0xFFFF, so an unexpected mouse event fails the comparison
// instead of vanishing from the list.
std::vector<KeyCode> keysOf(std::string_view bytes) {
    TKeyDecoder d;
    std::vector<KeyCode> keys;
    for (const TEvent& ev : decodeAll(d, bytes)) keys.push_back(ev.what == evKeyDown ? ev.keyDown.keyCode : 0xFFFF);
    return keys;
}

std::string hex(std::string_view s) {
    std::string out;
    // The bytes must be unsigned: a negative char would be widened to FFFFFFC3 for C3, and buf has
    // room for just two digits, the blank and the closing zero.
    for (unsigned char c : s) {
        char buf[4];
        std::snprintf(buf, sizeof buf, "%02X ", c);
        out += buf;
    }
    return out;
}

struct KeyCase {
    // Turned into a string_view by its terminating zero, so a case can't contain a zero byte.
    const char* bytes;
    KeyCode key;
    std::uint16_t state;
};

// A key code holds the scan code in its high byte and the character in its low byte: 0x1E61 is
// scan code 1E with 'a' (61). The modifier number in a sequence is 1 plus the bits Shift 1, Alt 2,
// Ctrl 4 and Meta 8, so "1;6S" is 1 + 1 + 4, Shift and Ctrl, while 9 (Meta) counts as Alt.
// Literals such as "\x1b" "a" are split because a hex escape would otherwise take the following
// hex digit into its value.
const KeyCase kKeyCases[] = {
    // Characters with their keys' scan codes.
    {"a", 0x1E61, 0}, {"A", 0x1E41, 0}, {"1", 0x0231, 0}, {"!", 0x0221, 0}, {" ", kbSpace, 0},
    {"0", 0x0B30, 0}, {"/", 0x352F, 0}, {"~", 0x297E, 0}, {"\\", 0x2B5C, 0}, {"=", 0x0D3D, 0},
    {"\r", kbEnter, 0}, {"\x7f", kbBack, 0}, {"\x08", kbBack, 0}, {"\t", kbTab, 0},
    {"\x03", kbCtrlC, kbCtrlShift}, {"\x06", kbCtrlF, kbCtrlShift}, {"\x13", kbCtrlS, kbCtrlShift},
    {"\x04", kbCtrlD, kbCtrlShift}, {"\x01", kbCtrlA, kbCtrlShift}, {"\x1a", kbCtrlZ, kbCtrlShift},
    {"\n", kbCtrlJ, kbCtrlShift},
    // UTF-8 converted to CP437 (scan code 0, as typed through Alt+keypad on a PC).
    {"\xC3\xA9", 0x0082, 0}, {"\xE2\x89\xA1", 0x00F0, 0}, {"\xC2\xA0", 0x00FF, 0},
    // Esc and Alt.
    {"\x1b", kbEsc, 0}, {"\x1b" "a", kbAltA, kbAltShift}, {"\x1b" "A", kbAltA, kbAltShift},
    {"\x1bx", kbAltX, kbAltShift}, {"\x1b" "1", kbAlt1, kbAltShift}, {"\x1b" "0", kbAlt0, kbAltShift},
    {"\x1b ", kbAltSpace, kbAltShift}, {"\x1b\x7f", 0x0E00, kbAltShift},
    {"\x1b[", 0x1A00, kbAltShift}, {"\x1bO", kbAltO, kbAltShift},
    // Cursor and editing keys, normal and application forms.
    {"\x1b[A", kbUp, 0}, {"\x1bOB", kbDown, 0}, {"\x1b[C", kbRight, 0}, {"\x1b[D", kbLeft, 0},
    {"\x1b[H", kbHome, 0}, {"\x1bOF", kbEnd, 0}, {"\x1b[1~", kbHome, 0}, {"\x1b[4~", kbEnd, 0},
    {"\x1b[7~", kbHome, 0}, {"\x1b[8~", kbEnd, 0}, {"\x1b[5~", kbPgUp, 0}, {"\x1b[6~", kbPgDn, 0},
    {"\x1b[2~", kbIns, 0}, {"\x1b[3~", kbDel, 0}, {"\x1b[Z", kbShiftTab, 0}, {"\x1bOM", kbEnter, 0},
    // Function keys in their common forms.
    {"\x1bOP", kbF1, 0}, {"\x1bOS", kbF4, 0}, {"\x1b[11~", kbF1, 0}, {"\x1b[14~", kbF4, 0},
    {"\x1b[15~", kbF5, 0}, {"\x1b[17~", kbF6, 0}, {"\x1b[21~", kbF10, 0}, {"\x1b[23~", 0x8500, 0},
    {"\x1b[24~", 0x8600, 0}, {"\x1b[[A", kbF1, 0}, {"\x1b[[E", kbF5, 0}, {"\x1b[P", kbF1, 0},
    // Modified forms.
    {"\x1b[1;2P", kbShiftF1, kbShift}, {"\x1bO2P", kbShiftF1, kbShift},
    {"\x1b[1;5R", kbCtrlF3, kbCtrlShift}, {"\x1b[15;5~", kbCtrlF5, kbCtrlShift},
    {"\x1b[21;2~", kbShiftF10, kbShift}, {"\x1b[1;3Q", kbAltF2, kbAltShift},
    {"\x1b[24;3~", 0x8C00, kbAltShift}, {"\x1b[1;6S", kbCtrlF4, kbShift | kbCtrlShift},
    {"\x1b[1;2D", kbLeft, kbShift}, {"\x1b[1;2C", kbRight, kbShift}, {"\x1b[1;2H", kbHome, kbShift},
    {"\x1b[1;5D", kbCtrlLeft, kbCtrlShift}, {"\x1b[1;5C", kbCtrlRight, kbCtrlShift},
    {"\x1b[1;5H", kbCtrlHome, kbCtrlShift}, {"\x1b[1;5F", kbCtrlEnd, kbCtrlShift},
    {"\x1b[5;5~", kbCtrlPgUp, kbCtrlShift}, {"\x1b[3;2~", kbShiftDel, kbShift},
    {"\x1b[2;5~", kbCtrlIns, kbCtrlShift}, {"\x1b[2;2~", kbShiftIns, kbShift},
    {"\x1b[3;5~", kbCtrlDel, kbCtrlShift}, {"\x1b[1;3A", 0x9800, kbAltShift},
    {"\x1b[1;9B", 0xA000, kbAltShift},
};

}  // namespace

TEST(KeyDecoder, DecodesTerminalBytesToPcKeys) {
    for (const KeyCase& c : kKeyCases) {
        TKeyDecoder d;
        const auto events = decodeAll(d, c.bytes);
        // Must be an ASSERT, since events[0] is read below. A sequence that fell apart into Esc
        // and typed characters would give more than one event.
        ASSERT_EQ(events.size(), 1u) << hex(c.bytes);
        EXPECT_EQ(events[0].what, evKeyDown) << hex(c.bytes);
        EXPECT_EQ(events[0].keyDown.keyCode, c.key) << hex(c.bytes) << std::hex << " got "
                                                    << events[0].keyDown.keyCode;
        EXPECT_EQ(events[0].keyDown.controlKeyState, c.state) << hex(c.bytes);
    }
}

TEST(KeyDecoder, SequencesFollowingEachOtherStaySeparate) {
    // No pause separates the sequences, so their own last bytes, A and P, must end them and leave
    // x a plain key. The ESC before "\x1b[B" must not take the next ESC with it, or [ and B would
    // come out as typed characters.
    EXPECT_EQ(keysOf("\x1b[A\x1bOPx\x1b\x1b[B"),
              (std::vector<KeyCode>{kbUp, kbF1, 0x2D78, kbEsc, kbDown}));
    // ESC before a non-ASCII character or a control byte is the Esc key on its own.
    EXPECT_EQ(keysOf("\x1b\xC3\xA9\x1b\x01"),
              (std::vector<KeyCode>{kbEsc, 0x0082, kbEsc, kbCtrlA}));
}

TEST(KeyDecoder, UnknownAndBrokenInputIsSwallowedWhole) {
    // The closing q (0x1071) is a probe: swallowing too little leaves extra keys before it,
    // swallowing too much loses it. In "\xC3q" it also shows that a byte which can't continue the
    // character is kept. The fifty-digit number wouldn't fit a 64-bit integer.
    const struct { const char* bytes; std::vector<KeyCode> keys; } cases[] = {
        {"\x1b[?1;2cq", {0x1071}},             // a device attributes reply
        {"\x1b[200~x", {0x2D78}},              // unknown number
        {"\x1b[1;5;7Aq", {0x1071}},            // too many parameters
        {"\x1b[1:5Aq", {0x1071}},              // sub-parameters
        {"\x1b[1;99Aq", {0x1071}},             // modifier out of range
        {"\x1b[0 qq", {0x1071}},               // intermediate byte
        {"\x1b[E\x1b[Iq", {0x1071}},           // keypad 5, focus report
        {"\x1bOxq", {0x1071}},                 // unknown SS3 key
        {"\x1b[12345678901234567890123456789012345678901234567890~q", {0x1071}},
        {"\x1b[1;5", {}},                      // broke off by time-out
        {"\x1b[1\rq", {kbEnter, 0x1071}},      // broke off by a control byte, which counts
        {"\x80\xBFq", {0x1071}},               // stray continuation bytes
        {"\xC3q", {0x1071}},                   // truncated character
        {"\xE4\xB8\xADq", {0x1071}},           // a character without a CP437 form
        {"\xC0\x80q", {0x1071}},               // overlong form
        {"\x1b[[Zq", {0x1071}},                // unknown console key
    };
    for (const auto& c : cases) EXPECT_EQ(keysOf(c.bytes), c.keys) << hex(c.bytes);
}

TEST(KeyDecoder, MouseReports) {
    TKeyDecoder d;
    // Shares d, so a later report sees the earlier presses. With no event it returns an empty one,
    // and the checks that follow fail without reading past the vector.
    auto one = [&d](std::string_view bytes, std::int64_t now) {
        const auto events = decodeAll(d, bytes, now);
        EXPECT_EQ(events.size(), 1u) << hex(bytes);
        return events.empty() ? TEvent{} : events[0];
    };
    // The fields are button, column and row, with M for a press and m for a release. Terminals
    // count cells from 1, so 5;3 becomes (4, 2).
    TEvent ev = one("\x1b[<0;1;1M", 1000);
    EXPECT_EQ(ev.what, evMouseDown);
    EXPECT_EQ(ev.mouse.where, (TPoint{0, 0}));
    EXPECT_EQ(ev.mouse.buttons, mbLeftButton);
    EXPECT_EQ(ev.mouse.eventFlags, 0);

    ev = one("\x1b[<32;5;3M", 1010);  // dragging with the left button
    EXPECT_EQ(ev.what, evMouseMove);
    EXPECT_EQ(ev.mouse.where, (TPoint{4, 2}));
    EXPECT_EQ(ev.mouse.buttons, mbLeftButton);
    EXPECT_EQ(ev.mouse.eventFlags, meMouseMoved);

    ev = one("\x1b[<0;5;3m", 1020);
    EXPECT_EQ(ev.what, evMouseUp);
    EXPECT_EQ(ev.mouse.buttons, mbLeftButton);

    ev = one("\x1b[<2;80;25M", 1030);
    EXPECT_EQ(ev.mouse.buttons, mbRightButton);
    EXPECT_EQ(ev.mouse.where, (TPoint{79, 24}));
    EXPECT_EQ(one("\x1b[<1;10;10M", 1040).mouse.buttons, mbMiddleButton);
    // 16 is the Ctrl bit added to button 0, the left one.
    EXPECT_EQ(one("\x1b[<16;10;10M", 1050).mouse.controlKeyState, kbCtrlShift);

    // Wheel turns and extra buttons make no event.
    EXPECT_TRUE(decodeAll(d, "\x1b[<64;3;3M\x1b[<65;3;3M\x1b[<128;3;3M\x1b[<0;3M").empty());

    // The older report form: button byte and coordinates offset by 32.
    d = TKeyDecoder{};
    // A blank is 32, giving button 0, and '!' is 33, giving column and row 1, which is cell 0.
    ev = one("\x1b[M !!", 2000);
    EXPECT_EQ(ev.what, evMouseDown);
    EXPECT_EQ(ev.mouse.where, (TPoint{0, 0}));
    // '#' is 35, giving 3: a release that doesn't say which button. Left can only come from the
    // press remembered from the previous call.
    ev = one("\x1b[M#!!", 2010);
    EXPECT_EQ(ev.what, evMouseUp);
    EXPECT_EQ(ev.mouse.buttons, mbLeftButton);
}

TEST(KeyDecoder, DoubleClickNeedsSameButtonPlaceAndQuickPress) {
    // The gap runs from the first press at 5000, and 300 ms still counts. The last two cases
    // change only the column and only the button.
    const struct { const char* second; std::int64_t gapMs; bool doubled; } cases[] = {
        {"\x1b[<0;7;4M", 100, true},
        {"\x1b[<0;7;4M", 300, true},
        {"\x1b[<0;7;4M", 301, false},
        {"\x1b[<0;8;4M", 100, false},
        {"\x1b[<2;7;4M", 100, false},
    };
    for (const auto& c : cases) {
        TKeyDecoder d;
        decodeAll(d, "\x1b[<0;7;4M\x1b[<0;7;4m", 5000);
        const auto events = decodeAll(d, c.second, 5000 + c.gapMs);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].mouse.eventFlags == meDoubleClick, c.doubled) << c.gapMs;
    }
    TKeyDecoder d;  // a third quick press starts a new pair
    // All four presses carry the default time 1000, so the gap is 0 and only the pairing rule can
    // keep the third from being a double click.
    const auto events = decodeAll(d, "\x1b[<0;7;4M\x1b[<0;7;4M\x1b[<0;7;4M\x1b[<0;7;4M");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[1].mouse.eventFlags, meDoubleClick);
    EXPECT_EQ(events[2].mouse.eventFlags, 0);
    EXPECT_EQ(events[3].mouse.eventFlags, meDoubleClick);
}

TEST(KeyTable, TerminalBytesDecodeBackToTheKey) {
    std::vector<std::pair<KeyCode, std::uint16_t>> keys;
    for (int c = 0x20; c < 0x7F; ++c) keys.push_back({keyCodeOfByte(std::uint8_t(c)), 0});
    for (int c = 'a'; c <= 'z'; ++c) keys.push_back({altKeyCodeOfByte(std::uint8_t(c)), kbAltShift});
    for (int c = 1; c <= 26; ++c)
        if (c != 8 && c != 9 && c != 13) keys.push_back({keyCodeOfByte(std::uint8_t(c)), kbCtrlShift});
    for (KeyCode k = kbF1; k <= kbF10; k += 0x100) keys.push_back({k, 0});
    // Relies on the Shift, Ctrl and Alt groups following one another in steps of 0x100.
    for (KeyCode k = kbShiftF1; k <= kbAltF10; k += 0x100) keys.push_back({k, 0});
    for (KeyCode k : std::initializer_list<KeyCode>{kbEnter, kbEsc, kbBack, kbTab, kbShiftTab, kbAlt1, kbAlt0, kbAltSpace,
                      KeyCode(0x0082), KeyCode(0x00F0), kbUp, kbDown, kbLeft, kbRight, kbHome,
                      kbEnd, kbPgUp, kbPgDn, kbIns, kbDel, kbCtrlLeft, kbCtrlRight, kbCtrlHome,
                      kbCtrlEnd, kbCtrlPgUp, kbCtrlPgDn, kbCtrlIns, kbShiftIns, kbCtrlDel,
                      kbShiftDel, KeyCode(0x8500), KeyCode(0x8C00), KeyCode(0x0E00)})
        keys.push_back({k, 0});
    // Shift+Left has the same key code as Left, so the state passed along is all that tells
    // terminalBytesOf to add the modifier.
    keys.push_back({kbLeft, kbShift});
    keys.push_back({kbEnd, kbShift});
    for (auto [k, state] : keys) {
        const std::string bytes = terminalBytesOf(k, state);
        ASSERT_FALSE(bytes.empty()) << std::hex << k;
        TKeyDecoder d;
        const auto events = decodeAll(d, bytes);
        ASSERT_EQ(events.size(), 1u) << std::hex << k << " " << hex(bytes);
        EXPECT_EQ(events[0].keyDown.keyCode, k) << hex(bytes);
        // Only these keys have their state compared: others, such as kbCtrlLeft, are listed with
        // state 0 but decode with kbCtrlShift.
        if (state == kbShift) {
            EXPECT_EQ(events[0].keyDown.controlKeyState, kbShift);
        }
    }
    // The round trip would pass with any form the decoder accepts, and F1 has several, so the
    // exact bytes are pinned here.
    EXPECT_EQ(terminalBytesOf(kbF1), "\x1bOP");
    EXPECT_EQ(terminalBytesOf(kbShiftF1), "\x1b[1;2P");
    EXPECT_EQ(terminalBytesOf(kbCtrlF5), "\x1b[15;5~");
    // Keys no terminal sends so that they decode back.
    for (KeyCode k : std::initializer_list<KeyCode>{kbNoKey, kbCtrlH, kbCtrlI, kbCtrlM, kbCtrlEnter, KeyCode(0x1E82)})
        EXPECT_EQ(terminalBytesOf(k), "") << std::hex << k;
}
