// A small program on the terminal back end for the end-to-end tests: it draws a few
// lines (box glyphs, colours, the bottom-right cell) and shows each event it receives.
//   Esc quits, 's' runs a child with the terminal handed over, 'r' reads one key
//   outside the event loop, 'w' has another thread wake the loop.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/tv/commands.h"
#include "platform/tv/terminal_display.h"

namespace {

// Keeps one screen buffer for the whole run: main fills in the fixed rows once, then loops over
// flushing the buffer, waiting for an event and writing a report into the buffer. A report
// therefore shows only at the next flush. Row 2 holds the last event, row 3 the key read outside
// the loop and row 4 the wake-up count. Strings go in byte by byte as code page 437, not UTF-8.
void text(tv::TScreenBuffer& s, int x, int y, const std::string& str, std::uint8_t attr = 0x07) {
    for (std::size_t i = 0; i < str.size(); ++i)
        s.put(x + static_cast<int>(i), y, {static_cast<std::uint8_t>(str[i]), attr});
}

// Padding to 40 columns wipes what a longer report left behind: "Key: 1E61 0000" must cover all of
// "Mouse: down 4,2 b2 f0". Longer text is cut at 40.
void line(tv::TScreenBuffer& s, int y, const std::string& str) {
    std::string padded = str;
    padded.resize(40, ' ');
    text(s, 0, y, padded);
}

std::string hex(unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%04X", v & 0xFFFF);
    return buf;
}

std::string describe(const tv::TEvent& ev) {
    if (ev.what == tv::evKeyDown) return "Key: " + hex(ev.keyDown.keyCode) + " " + hex(ev.keyDown.controlKeyState);
    if (ev.what & tv::evMouse) {
        const char* kind = ev.what == tv::evMouseDown ? "down" : ev.what == tv::evMouseUp ? "up" : "move";
        return std::string("Mouse: ") + kind + " " + std::to_string(ev.mouse.where.x) + "," +
               std::to_string(ev.mouse.where.y) + " b" + std::to_string(ev.mouse.buttons) + " f" +
               std::to_string(ev.mouse.eventFlags);
    }
    if (ev.what == tv::evCommand) return "Command: " + std::to_string(ev.message.command);
    return "Other";
}

}  // namespace

int main() {
    auto display = tv::makeTerminalDisplay();
    // The size is taken once, so a later resize leaves the layout as it is.
    tv::TScreenBuffer screen(display->size().x, display->size().y);
    text(screen, 0, 0, "\xC9\xCD\xCD Terminal demo \xCD\xCD\xBB", 0x1F);
    text(screen, 0, 1, "Hello from the terminal back end");
    text(screen, 0, 5, " Warning ", 0x4E);
    text(screen, 0, 24, "Esc Quit", 0x70);
    text(screen, 79, 24, "X", 0x70);
    int wakeups = 0;
    std::thread waker;
    for (bool running = true; running;) {
        display->flush(screen);
        tv::TEvent ev;
        if (!display->waitEvent(ev, 5000)) {
            line(screen, 4, "Wakeups: " + std::to_string(++wakeups));
            continue;
        }
        if (ev.what == tv::evKeyDown && ev.keyDown.keyCode == tv::kbEsc) break;
        // This is also how the loop ends when the terminal is lost.
        if (ev.what == tv::evCommand && ev.message.command == tv::cmQuit) break;
        line(screen, 2, describe(ev));
        if (ev.what != tv::evKeyDown) continue;
        switch (ev.keyDown.charCode()) {
            case 's':
                display->suspend();
                std::system("echo child ran; sleep 0.3");
                display->resume();
                break;
            case 'r':
                line(screen, 3, "Reading a key");
                // readKey() blocks before the loop comes round to its own flush, so the prompt has
                // to be sent out here.
                display->flush(screen);
                line(screen, 3, "Read: " + hex(display->readKey()));
                break;
            case 'w':
                // Assigning to a std::thread that is still joinable calls std::terminate, so a
                // second 'w' first joins the earlier thread.
                if (waker.joinable()) waker.join();
                wakeups = 0;
                waker = std::thread([&display] { display->wake(); });
                break;
            default: break;
        }
    }
    // The thread uses display by reference, so it must finish before main destroys it.
    if (waker.joinable()) waker.join();
    return 0;
}
