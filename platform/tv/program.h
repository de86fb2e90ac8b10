#pragma once
// TProgram: the root of the view tree. It owns the screen
// buffer that every view draws into and the command sets, holds the menu bar (top line),
// the desktop (between) and the status line (bottom line), and runs the event loop on a
// back end (TDisplay) that it is given.
//
//   THeadlessDisplay display;            // or the terminal back end
//   MyApp app(display);                  // MyApp : TProgram, passes its TProgInit
//   app.run();                           // until cmQuit
#include <deque>
#include <functional>
#include <memory>

#include "platform/tv/desktop.h"
#include "platform/tv/display.h"
#include "platform/tv/group.h"
#include "platform/tv/menubar.h"
#include "platform/tv/statusline.h"

namespace tv {

// The three screen parts a program builds at start, each from the program's full
// extent. An empty factory builds the standard part; a factory returning nullptr
// leaves the part out.
struct TProgInit {
    std::function<std::unique_ptr<TStatusLine>(TRect)> createStatusLine;
    std::function<std::unique_ptr<TMenuBar>(TRect)> createMenuBar;
    std::function<std::unique_ptr<TDeskTop>(TRect)> createDeskTop;
};

enum class AppPalette { color, blackWhite, monochrome };

class TProgram : public TGroup {
public:
    // Number of entries of the standard application palettes.
    static constexpr std::size_t appPaletteSize = 63;

    explicit TProgram(TDisplay& display, const TProgInit& init = {});

    // The standard parts: a status line with stdStatusKeys() on the last line, an empty
    // menu bar on the first line, a desktop on the lines between.
    static std::unique_ptr<TStatusLine> initStatusLine(TRect r);
    static std::unique_ptr<TMenuBar> initMenuBar(TRect r);
    static std::unique_ptr<TDeskTop> initDeskTop(TRect r);
    // The standard application palette for a kind of screen (63 attribute bytes).
    static TPalette standardPalette(AppPalette kind);

    // Draws everything and runs the event loop until cmQuit.
    void run();

    // The next event: one put back with putEvent first, else the display's next event
    // (waiting at most nextTimeoutMs(); idle() runs when none arrives). The status line
    // sees keys and clicks on it first, so its key bindings become commands. The screen
    // buffer is flushed before every wait. A cmQuit from the display (its terminal went
    // away, or a quit key while the terminal is too small to show the screen) ends the
    // program from wherever it is: every modal view running ends with cmCancel, innermost
    // first, and then the program gets cmQuit as from the desktop.
    void getEvent(TEvent& event) override;
    // Queues event for the next getEvent. The queue belongs to the program's thread; another
    // thread never puts events but calls the display's wake(), and the loop then fetches
    // what that thread left for it.
    void putEvent(const TEvent& event) override;
    void handleEvent(TEvent& event) override;
    void eventError(TEvent& event) override;
    // Work done whenever no event is pending: the status line follows the help context
    // and a change of the command sets is broadcast as cmCommandSetChanged.
    virtual void idle();
    // How long the loop may sleep without an event: by default until the next whole
    // second of the clock, so that clock-like views refresh on time.
    virtual int nextTimeoutMs();

    const TPalette& getPalette() const override;
    // Replaces the application palette and redraws everything.
    void setPalette(const TPalette& palette);

    // Runs dialog modally on the desktop: loads it from data (when given), runs it,
    // reads data back unless it ended with cmCancel, destroys it and returns the command
    // that ended it. A dialog that fails validView is not run: the result is cmCancel.
    Command executeDialog(std::unique_ptr<TView> dialog, TDataRecord* data);
    // The view when it is usable; nullptr (after outOfMemory() for a view that could not
    // be created) when not.
    template <class V>
    std::unique_ptr<V> validView(std::unique_ptr<V> p) {
        if (!p) {
            outOfMemory();
            return nullptr;
        }
        if (!p->valid(cmValid)) return nullptr;
        return p;
    }
    // Reports a view that could not be created; a program shows its own message.
    virtual void outOfMemory();
    // Inserts a window into the desktop when it is valid and the desktop may move the
    // focus; nullptr otherwise (the window is then destroyed).
    template <class W>
    W* insertWindow(std::unique_ptr<W> window) {
        auto w = validView(std::move(window));
        if (!w || !deskTop || !canMoveFocus()) return nullptr;
        return deskTop->insert(std::move(w));
    }
    bool canMoveFocus();
    // Whether a modal view (a dialog, a message box, a menu, help) runs its own loop
    // above the program's: the focused chain holds a view that is modal.
    bool modalViewRunning() const;

    // Hands the terminal to a child program and takes it back, redrawing everything.
    void suspend();
    void resume();
    // Draws every view again and makes the next flush rewrite every cell.
    void redraw();
    // Deletes the desktop with its windows now, drawing nothing more. For the destructor
    // of a program whose windows hold on to its own members: those go before the
    // program's views would, so the windows must go first.
    void destroyDeskTop();
    // Shows the screen buffer (with the focused view's cursor) on the display.
    void flushScreen();

    TDisplay& display() { return display_; }
    TScreenBuffer& screenBuffer() { return screen_; }

    // The screen parts, owned by the program as its children (nullptr when left out).
    TDeskTop* deskTop = nullptr;
    TMenuBar* menuBar = nullptr;
    TStatusLine* statusLine = nullptr;

protected:
    TScreenBuffer* ownScreen() override { return &screen_; }
    TCommandState* ownCommandState() override { return &commands_; }

private:
    // Follows a change of the display's size.
    void checkScreenSize();
    TView* innermostModalView() const;
    // One step of ending on the display's request: the innermost modal view ends, or,
    // with none left, event becomes cmQuit.
    void endOneLevel(TEvent& event);

    TDisplay& display_;
    TScreenBuffer screen_;
    TCommandState commands_;
    TPalette palette_;
    std::deque<TEvent> pending_;  // putEvent's queue; the program's thread only
    bool endRequested_ = false;   // the display asked the program to end
};

}  // namespace tv
