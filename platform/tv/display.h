#pragma once
// A back end: shows the screen buffer and produces input events. Exactly two exist: the
// terminal (ncursesw, terminal_display.h) and the headless one for tests
// (headless_display.h). The program talks to the back end only through this interface.
// Every member but wake() belongs to the thread that runs the program.
#include <memory>
#include <string_view>

#include "platform/tv/event.h"
#include "platform/tv/screen.h"

namespace tv {

class TDisplay {
public:
    virtual ~TDisplay() = default;

    // Columns and rows of the screen.
    virtual TPoint size() const = 0;

    // Shows every dirty row of the buffer (changed cells only) and the cursor, then clears
    // the damage.
    virtual void flush(TScreenBuffer& screen) = 0;

    // Waits at most timeoutMs (negative: without limit) for input or a wake-up. Returns
    // true with ev filled when input produced an event; false on a wake-up, a time-out or
    // input that produced no event. Never spins: the terminal back end sleeps in poll().
    virtual bool waitEvent(TEvent& ev, int timeoutMs) = 0;

    // A key read outside the event queue: blocks until the next key arrives and returns
    // its PC key code; mouse input meanwhile is dropped.
    virtual KeyCode readKey() = 0;

    // Hands the terminal to a child program and takes it back; after resume the next
    // flush redraws every cell.
    virtual void suspend() = 0;
    virtual void resume() = 0;

    // Whether the terminal shows sixel images; asked once, when the back end was made.
    virtual bool showsImages() const = 0;
    // Hands the whole terminal to an image (sixel bytes): the screen is cleared and the
    // image drawn from the top-left corner. Input stays raw, so a readKey afterwards
    // waits for a key as usual; the next flush redraws every cell.
    virtual void showImage(std::string_view sixel) = 0;
    // The terminal's size in pixels, for fitting an image to it; zero where the
    // terminal does not tell.
    virtual TPoint pixelSize() const { return {}; }
    // Whether colours are shown: not on a terminal whose type has none, nor when the user
    // asks for none (NO_COLOR set and not empty). The programs then take the
    // black-and-white palette, as for a monochrome video mode.
    virtual bool showsColours() const { return true; }

    // Another thread asks the waiting event loop to wake up (the serial line's service
    // thread does this when bytes arrive). Safe to call from any thread.
    virtual void wake() = 0;
};

}  // namespace tv
