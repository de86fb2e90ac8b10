/*
 * An event is a plain record: what holds the kind bit, and the payloads for mouse, key and message
 * lie side by side, so a payload means something only after what has been tested. The static
 * makers fill in the payload that goes with the kind. A handler that has used an event clears it,
 * and the resulting evNothing matches no event mask.
 */
#pragma once
// Events: what happened (key, mouse, command, broadcast) and its payload.
#include <cstdint>

#include "platform/tv/geometry.h"
#include "platform/tv/keys.h"

namespace tv {

enum : std::uint16_t {
    evNothing = 0x0000,
    evMouseDown = 0x0001,
    evMouseUp = 0x0002,
    evMouseMove = 0x0004,
    evMouseAuto = 0x0008,
    evKeyDown = 0x0010,
    evCommand = 0x0100,
    evBroadcast = 0x0200,

    // These are masks for testing a family of kinds: evMouse joins the four mouse bits 0x1 to 0x8,
    // and evMessage covers the high byte, so evCommand and evBroadcast both match it.
    evMouse = 0x000F,
    evKeyboard = 0x0010,
    evMessage = 0xFF00,
};

enum : std::uint8_t {
    mbLeftButton = 0x01,
    mbRightButton = 0x02,
    mbMiddleButton = 0x04,
};

enum : std::uint8_t { meMouseMoved = 0x01, meDoubleClick = 0x02 };

struct MouseEvent {
    TPoint where;               // screen (application) coordinates
    std::uint8_t buttons = 0;   // mb* bits held (for mouse-up: the button released)
    std::uint8_t eventFlags = 0;
    std::uint16_t controlKeyState = 0;
};

struct KeyDownEvent {
    KeyCode keyCode = kbNoKey;  // scan code << 8 | character code (CP437)
    std::uint16_t controlKeyState = 0;
    std::uint8_t charCode() const { return charOf(keyCode); }
    std::uint8_t scanCode() const { return scanOf(keyCode); }
};

struct MessageEvent {
    std::uint16_t command = 0;
    void* infoPtr = nullptr;  // not owned; valid only while the event is being handled
    long infoLong = 0;
};

struct TEvent {
    std::uint16_t what = evNothing;
    MouseEvent mouse;
    KeyDownEvent keyDown;
    MessageEvent message;

    static TEvent key(KeyCode k, std::uint16_t shift = 0) {
        TEvent e; e.what = evKeyDown; e.keyDown.keyCode = k; e.keyDown.controlKeyState = shift;
        return e;
    }
    static TEvent command(std::uint16_t cmd, void* info = nullptr) {
        TEvent e; e.what = evCommand; e.message.command = cmd; e.message.infoPtr = info;
        return e;
    }
    static TEvent broadcast(std::uint16_t cmd, void* info = nullptr) {
        TEvent e; e.what = evBroadcast; e.message.command = cmd; e.message.infoPtr = info;
        return e;
    }
    static TEvent mouseEvent(std::uint16_t what, TPoint where, std::uint8_t buttons,
                             std::uint8_t flags = 0) {
        TEvent e; e.what = what; e.mouse.where = where; e.mouse.buttons = buttons;
        e.mouse.eventFlags = flags;
        return e;
    }
    // Only the kind and infoPtr are reset, and the other payload fields keep their old values.
    // Dropping the pointer matters because it is valid only during handling.
    void clear() { what = evNothing; message.infoPtr = nullptr; }
};

}  // namespace tv
