// The only file that talks to ncurses.
#include "platform/tv/terminal_display.h"

#define NCURSES_WIDECHAR 1
#include <langinfo.h>
#include <ncursesw/ncurses.h>
#include <ncursesw/term.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tv/commands.h"
#include "platform/tv/cp437.h"
#include "platform/tv/keydecoder.h"
#include "platform/tv/terminal_input.h"
#include "platform/tv/terminal_probe.h"
#include "platform/tv/terminal_restore.h"
#include "platform/wakeup/wakeup.h"

namespace tv {
namespace {

// How long the terminal has to answer the device-attributes query.
constexpr int kProbeTimeoutMs = 500;

// Button presses, releases and drags, reported in the SGR form.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1006h";
// Switches the modes off in the reverse order of kMouseOn.
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1002l\x1b[?1000l";

// PC colour numbers (blue = 1, red = 4) to ANSI ones (red = 1, blue = 4).
constexpr std::array<short, 8> kPcToAnsi = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                            COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

// What the terminal can show. setUpColours decides it once, and colourOf then translates
// attributes to match.
enum class Colours { none, eight, sixteen };

// Writes straight to the terminal, past the buffers of stdio and ncurses. write may accept only
// part of the bytes, so the rest is tried again; an error drops what is left without a report.
void writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// tigetstr returns null for a capability the terminal lacks and -1 for a name that is not a string
// capability; both become an empty string. It needs the terminal description that newterm loads.
std::string capability(const char* name) {
    const char* s = tigetstr(const_cast<char*>(name));
    return s && s != reinterpret_cast<const char*>(-1) ? s : "";
}

// A steady clock, so that setting the system time cannot upset the times given to the key decoder.
std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Output is UTF-8 whatever the locale's character set, since the glyphs of the PC
// character set need it; only the character classification is changed.
void useUtf8Output() {
    std::setlocale(LC_CTYPE, "");
    if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

struct TTerminalDisplay::Impl {
    TPoint layout;
    SCREEN* screen = nullptr;
    termios saved{};
    std::string resetBytes;
    // Puts the terminal's ESC-prefix modes for Meta and Alt keys back as they were.
    std::string escapePrefixRestore;
    Colours colours = Colours::none;
    wakeup::TWakeup wakeup;
    TTerminalInput input{STDIN_FILENO};
    TKeyDecoder decoder;
    std::vector<TCell> shown;  // what the terminal shows of the layout
    bool fullRedraw = true;
    bool suspended = false;
    bool quitSent = false;
    // -1 stands for unknown and makes placeCursor set the shape again.
    int cursorShape = -1;  // last curs_set value
    bool sixel = false;    // the terminal shows sixel images

    void takeTerminal();
    void giveBackTerminal();
    void setUpColours();
    void colourOf(std::uint8_t attr, attr_t& a, short& pair) const;
    void drawCell(int x, int y, TCell c) const;
    void paintShown();
    // Shows what the program drew, or only a notice while the terminal is too small for it.
    void paint();
    bool tooSmall() const { return COLS < layout.x || LINES < layout.y; }
    void placeCursor(const TScreenBuffer& screen);
    // Tells ncurses the terminal's present size when it has changed.
    void fitToTerminal();
    void checkResize();
};

void TTerminalDisplay::Impl::setUpColours() {
    const char* noColour = std::getenv("NO_COLOR");
    if ((noColour && *noColour) || !has_colors() || start_color() == ERR) return;
    // Pair 0 (the blank screen) is light grey on black, as on the PC.
    assume_default_colors(COLOR_WHITE, COLOR_BLACK);
    if (COLORS >= 16 && COLOR_PAIRS >= 256) {
        colours = Colours::sixteen;
        for (int attr = 0; attr < 256; ++attr) {
            const int fg = attr & 15, bg = attr >> 4;  // the blink bit gives a bright background
            if ((attr ^ 0x07) == 0) continue;
            init_pair(static_cast<short>(attr ^ 0x07),
                      static_cast<short>(kPcToAnsi[fg & 7] + (fg & 8)),
                      static_cast<short>(kPcToAnsi[bg & 7] + (bg & 8)));
        }
    } else if (COLOR_PAIRS >= 64) {
        colours = Colours::eight;
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < 8; ++fg)
                if (bg * 8 + (fg ^ 7) != 0)
                    init_pair(static_cast<short>(bg * 8 + (fg ^ 7)), kPcToAnsi[fg], kPcToAnsi[bg]);
    }
}

void TTerminalDisplay::Impl::colourOf(std::uint8_t attr, attr_t& a, short& pair) const {
    const int fg = attr & 15, bg = attr >> 4;
    switch (colours) {
        case Colours::sixteen:
            a = A_NORMAL;
            pair = static_cast<short>(attr ^ 0x07);
            return;
        case Colours::eight:
            a = (fg & 8) ? A_BOLD : A_NORMAL;
            // Attribute 0x1F gives bold and pair 1 * 8 + (7 ^ 7) = 8. The top background bit is
            // dropped, as there are only eight backgrounds.
            pair = static_cast<short>((bg & 7) * 8 + ((fg & 7) ^ 7));
            return;
        case Colours::none:
            // Without colours, any background other than black is shown as reverse video, so
            // selections and bars still stand out.
            a = ((fg & 8) ? A_BOLD : A_NORMAL) | ((bg & 7) != 0 ? A_REVERSE : A_NORMAL);
            pair = 0;
            return;
    }
}

void TTerminalDisplay::Impl::drawCell(int x, int y, TCell c) const {
    // The terminal may be smaller than the layout; cells outside it are skipped here but remain in
    // shown, ready for when it grows.
    if (x >= COLS || y >= LINES) return;
    // setcchar expects a null-terminated string, hence the second element.
    const std::array<wchar_t, 2> text = {static_cast<wchar_t>(cp437::toUnicode(c.ch)), L'\0'};
    attr_t a = A_NORMAL;
    short pair = 0;
    colourOf(c.attr, a, pair);
    cchar_t cc;
    setcchar(&cc, text.data(), a, pair, nullptr);
    mvadd_wch(y, x, &cc);  // the bottom-right cell reports ERR after placing the glyph
}

void TTerminalDisplay::Impl::paintShown() {
    erase();
    for (int y = 0; y < layout.y; ++y)
        for (int x = 0; x < layout.x; ++x) drawCell(x, y, shown[static_cast<std::size_t>(y) * layout.x + x]);
}

void TTerminalDisplay::Impl::paint() {
    if (!tooSmall()) {
        paintShown();
        return;
    }
    // A clipped layout would hide the status line and the foot of dialogs without a word.
    erase();
    const std::string notice = "The screen is " + std::to_string(COLS) + "x" + std::to_string(LINES) +
                               "; VORN needs " + std::to_string(layout.x) + "x" + std::to_string(layout.y) + ".";
    const std::string how =
        "Resize the window, or run `resize -s " + std::to_string(layout.y) + " " + std::to_string(layout.x) + "`.";
    mvaddnstr(0, 0, notice.c_str(), COLS);
    mvaddnstr(1, 0, how.c_str(), COLS);
    mvaddnstr(2, 0, "Alt+Q or Ctrl+C quits.", COLS);
    curs_set(0);
    cursorShape = 0;
}

// Call this after the cells are drawn, because drawing moves the ncurses cursor and refresh leaves
// the terminal's cursor at the last position.
void TTerminalDisplay::Impl::placeCursor(const TScreenBuffer& screen) {
    const TPoint c = screen.cursor;
    const bool visible = screen.cursorVisible && c.x >= 0 && c.y >= 0 && c.x < COLS &&
                         c.y < LINES && c.x < layout.x && c.y < layout.y;
    // Insert mode gets the normal cursor (1), otherwise the very visible one (2).
    const int shape = visible ? (screen.cursorInsert ? 1 : 2) : 0;
    if (shape != cursorShape) {
        curs_set(shape);
        cursorShape = shape;
    }
    if (visible) move(c.y, c.x);
}

void TTerminalDisplay::Impl::fitToTerminal() {
    // A size of zero means the terminal did not report one, so the present size is kept.
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0 &&
        (ws.ws_row != LINES || ws.ws_col != COLS))
        resizeterm(ws.ws_row, ws.ws_col);
}

void TTerminalDisplay::Impl::checkResize() {
    if (!terminal_restore::takeResize()) return;
    fitToTerminal();
    // Show at once what was there, in case the program has nothing new to draw.
    paint();
    refresh();
    fullRedraw = true;
}

void TTerminalDisplay::Impl::takeTerminal() {
    // Alt+letter must arrive as ESC letter: xterm's default sends it as a UTF-8 character.
    writeAll(std::string(kMouseOn) + escapePrefixOn());
    terminal_restore::arm(STDOUT_FILENO, saved, resetBytes, wakeup.fd());
}

void TTerminalDisplay::Impl::giveBackTerminal() {
    terminal_restore::disarm();
    writeAll(std::string(kMouseOff) + escapePrefixRestore);
    curs_set(1);
    cursorShape = -1;
    endwin();
}

TTerminalDisplay::TTerminalDisplay(TPoint layout) : impl_(std::make_unique<Impl>()) {
    Impl& d = *impl_;
    d.layout = layout;
    d.shown.assign(static_cast<std::size_t>(layout.x) * layout.y, TCell{});
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO))
        throw std::runtime_error("the screen needs a terminal on standard input and output");
    tcgetattr(STDOUT_FILENO, &d.saved);
    const TTerminalAbilities abilities = probeTerminal(STDIN_FILENO, STDOUT_FILENO, kProbeTimeoutMs);
    d.sixel = abilities.sixel;
    d.escapePrefixRestore = escapePrefixRestore(abilities);
    for (auto b = abilities.typedAhead.rbegin(); b != abilities.typedAhead.rend(); ++b)
        d.input.unget(static_cast<std::uint8_t>(*b));
    useUtf8Output();
    d.screen = newterm(nullptr, stdout, stdin);
    if (!d.screen) throw std::runtime_error("unknown terminal type; check TERM");
    if (capability("cup").empty()) {  // a terminal such as "dumb" cannot draw the screen
        // Setting up the screen already changed the terminal's modes (no CR on a new line,
        // for one); the shell gets them back as they were.
        delscreen(d.screen);
        tcsetattr(STDOUT_FILENO, TCSADRAIN, &d.saved);
        throw std::runtime_error("the terminal cannot move its cursor; check TERM");
    }
    raw();
    noecho();
    nonl();
    keypad(stdscr, FALSE);  // keys are decoded from the raw bytes
    typeahead(-1);          // never cut an update short because input is waiting
    intrflush(stdscr, FALSE);
    d.setUpColours();
    d.resetBytes = std::string(kMouseOff) + d.escapePrefixRestore + capability("sgr0") + capability("cnorm") +
                   capability("rmcup");
    d.takeTerminal();
    refresh();
}

TTerminalDisplay::~TTerminalDisplay() {
    // After suspend the terminal has already been given back, so doing it again is skipped.
    if (!impl_->suspended) impl_->giveBackTerminal();
    delscreen(impl_->screen);
}

TPoint TTerminalDisplay::size() const { return impl_->layout; }

void TTerminalDisplay::flush(TScreenBuffer& screen) {
    Impl& d = *impl_;
    if (d.suspended) return;
    d.checkResize();
    const int width = std::min(screen.width(), d.layout.x);
    const int height = std::min(screen.height(), d.layout.y);
    // While the terminal is too small, what is drawn is kept for when it is large enough.
    if (d.fullRedraw || d.tooSmall()) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) d.shown[static_cast<std::size_t>(y) * d.layout.x + x] = screen.at(x, y);
        d.paint();
        d.fullRedraw = d.tooSmall();
    } else {
        for (int y = 0; y < height; ++y) {
            if (!screen.rowDirty(y)) continue;
            for (int x = 0; x < width; ++x) {
                TCell& was = d.shown[static_cast<std::size_t>(y) * d.layout.x + x];
                const TCell& now = screen.at(x, y);
                if (now == was) continue;
                was = now;
                d.drawCell(x, y, now);
            }
        }
    }
    if (!d.tooSmall()) d.placeCursor(screen);
    screen.clearDirty();
    refresh();
}

bool TTerminalDisplay::waitEvent(TEvent& ev, int timeoutMs) {
    Impl& d = *impl_;
    d.checkResize();
    if (d.input.closed() && !d.quitSent) {
        d.quitSent = true;
        ev = TEvent::command(cmQuit);
        return true;
    }
    switch (d.input.wait(d.wakeup.fd(), timeoutMs)) {
        case TTerminalInput::Ready::input:
            if (!d.decoder.next(d.input, ev, 0, nowMs())) return false;
            // With only the notice on screen the user sees no menu to quit from, so the
            // quit keys end the program from wherever it is.
            if (d.tooSmall() && ev.what == evKeyDown &&
                (ev.keyDown.keyCode == kbAltQ || ev.keyDown.keyCode == kbCtrlC))
                ev = TEvent::command(cmQuit);
            return true;
        case TTerminalInput::Ready::wakeup:
            d.wakeup.drain();
            d.checkResize();
            return false;
        case TTerminalInput::Ready::closed:
        case TTerminalInput::Ready::timeout:
            return false;
    }
    return false;
}

// Blocks until a key is decoded and discards mouse and other events. Closed input reads as Esc, so
// a caller waiting for an answer is not stuck forever.
KeyCode TTerminalDisplay::readKey() {
    Impl& d = *impl_;
    for (;;) {
        if (d.input.closed()) return kbEsc;
        if (d.input.wait(-1, -1) != TTerminalInput::Ready::input) continue;
        TEvent ev;
        if (d.decoder.next(d.input, ev, 0, nowMs()) && ev.what == evKeyDown) return ev.keyDown.keyCode;
    }
}

void TTerminalDisplay::suspend() {
    Impl& d = *impl_;
    if (d.suspended) return;
    d.giveBackTerminal();
    d.suspended = true;
}

void TTerminalDisplay::resume() {
    Impl& d = *impl_;
    if (!d.suspended) return;
    d.suspended = false;
    refresh();  // back to the program's terminal mode
    d.takeTerminal();
    // Another program may have written to the screen, so the next refresh clears it and sends
    // everything, not just the differences.
    clearok(curscr, TRUE);
    d.fullRedraw = true;
    // The window may have changed size while the terminal was given away.
    d.fitToTerminal();
    terminal_restore::takeResize();  // handled just now
}

// Makes a waitEvent in progress return early. readKey does not watch this descriptor and keeps
// waiting.
void TTerminalDisplay::wake() { impl_->wakeup.signal(); }

bool TTerminalDisplay::showsImages() const { return impl_->sixel; }

bool TTerminalDisplay::showsColours() const { return impl_->colours != Colours::none; }

void TTerminalDisplay::showImage(std::string_view sixel) {
    Impl& d = *impl_;
    if (d.suspended) return;
    curs_set(0);
    // Records the hidden cursor, so that placeCursor shows it again at the next flush if the
    // screen wants it.
    d.cursorShape = 0;
    // Sends what ncurses still holds before the raw bytes go out past it; otherwise older output
    // could land on top of the image.
    refresh();
    writeAll("\x1b[H\x1b[2J");
    writeAll(sixel);
    // ncurses no longer knows what the terminal shows: the next flush paints it all.
    clearok(curscr, TRUE);
    d.fullRedraw = true;
}

// The terminal window's size in pixels. It is zero when the query fails, and also when the
// terminal does not fill in these fields, so callers must check before dividing by it.
TPoint TTerminalDisplay::pixelSize() const {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0) return {};
    return {ws.ws_xpixel, ws.ws_ypixel};
}

std::unique_ptr<TDisplay> makeTerminalDisplay() { return std::make_unique<TTerminalDisplay>(); }

}  // namespace tv
