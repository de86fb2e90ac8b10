/*
 * Drives the whole interface from one event loop: the constructor builds the desktop, status line
 * and menu bar as children, and run() draws them and then loops. Each pass of getEvent takes a
 * queued event or brings the screen up to date and waits on the display, then lets the status line
 * rewrite the event before any view handles it. Modal views fetch events through the same
 * function, so a quit request from the display can unwind them one level per call.
 */
#include "platform/tv/program.h"

#include <chrono>

#include "platform/tv/menus.h"

namespace tv {

namespace {

// Background; menu and status line (normal, disabled, hot letter, selected, selected
// disabled, selected hot letter); blue, cyan and gray windows (8 each); dialogs (32).
const TPalette cpAppColor =
    "\x71\x70\x78\x74\x20\x28\x24\x17\x1F\x1A\x31\x31\x1E\x71\x1F"
    "\x37\x3F\x3A\x13\x13\x3E\x21\x3F\x70\x7F\x7A\x13\x13\x70\x7F\x7E"
    "\x70\x7F\x7A\x13\x13\x70\x70\x7F\x7E\x20\x2B\x2F\x78\x2E\x70\x30"
    "\x3F\x3E\x1F\x2F\x1A\x20\x72\x31\x31\x30\x2F\x3E\x31\x13\x38\x00";
// Keeps the entry order of cpAppColor, because views address entries by position; the written-out
// zero at the end is the 63rd entry, separate from the literal's own terminator.
const TPalette cpAppBlackWhite =
    "\x70\x70\x78\x7F\x07\x07\x0F\x07\x0F\x07\x70\x70\x07\x70\x0F"
    "\x07\x0F\x07\x70\x70\x07\x70\x0F\x70\x7F\x7F\x70\x07\x70\x07\x0F"
    "\x70\x7F\x7F\x70\x07\x70\x70\x7F\x7F\x07\x0F\x0F\x78\x0F\x78\x07"
    "\x0F\x0F\x0F\x70\x0F\x07\x70\x70\x70\x07\x70\x0F\x07\x07\x08\x00";
const TPalette cpAppMonochrome =
    "\x70\x07\x07\x0F\x70\x70\x70\x07\x0F\x07\x70\x70\x07\x70\x00"
    "\x07\x0F\x07\x70\x70\x07\x70\x00\x70\x70\x70\x07\x07\x70\x07\x00"
    "\x70\x70\x70\x07\x07\x70\x70\x70\x0F\x07\x07\x0F\x70\x0F\x70\x07"
    "\x0F\x0F\x07\x70\x07\x07\x70\x07\x07\x07\x70\x0F\x07\x07\x07\x00";

constexpr int msPerSecond = 1000;

}  // namespace

// The factories run before a derived program's own members are constructed, so they must not use
// those members.
TProgram::TProgram(TDisplay& display, const TProgInit& init)
    : TGroup(TRect(TPoint{}, display.size())),
      display_(display),
      screen_(display.size().x, display.size().y),
      palette_(cpAppColor) {
    state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
    options = 0;
    // The window commands start out disabled.
    commands_.enabled -= TCommandSet{cmZoom, cmClose, cmResize, cmNext, cmPrev};

    const TRect extent = getExtent();
    auto desk = init.createDeskTop ? init.createDeskTop(extent) : initDeskTop(extent);
    if (desk) deskTop = insert(std::move(desk));
    auto status = init.createStatusLine ? init.createStatusLine(extent) : initStatusLine(extent);
    if (status) statusLine = insert(std::move(status));
    auto bar = init.createMenuBar ? init.createMenuBar(extent) : initMenuBar(extent);
    if (bar) menuBar = insert(std::move(bar));
}

// The desktop lives until the closing brace, so deskTop is already null while its windows are
// being destroyed.
void TProgram::destroyDeskTop() {
    lock();
    std::unique_ptr<TView> desk = remove(deskTop);
    deskTop = nullptr;
}

std::unique_ptr<TStatusLine> TProgram::initStatusLine(TRect r) {
    r.a.y = r.b.y - 1;
    return std::make_unique<TStatusLine>(r, std::vector<TStatusDef>{{0, 0xFFFF, stdStatusKeys()}});
}

std::unique_ptr<TMenuBar> TProgram::initMenuBar(TRect r) {
    r.b.y = r.a.y + 1;
    return std::make_unique<TMenuBar>(r, makeMenu({}));
}

// On a 25-line screen the extent 0..25 becomes 1..24, which leaves 23 rows.
std::unique_ptr<TDeskTop> TProgram::initDeskTop(TRect r) {
    ++r.a.y;
    --r.b.y;
    return std::make_unique<TDeskTop>(r);
}

TPalette TProgram::standardPalette(AppPalette kind) {
    switch (kind) {
    case AppPalette::blackWhite: return cpAppBlackWhite;
    case AppPalette::monochrome: return cpAppMonochrome;
    case AppPalette::color: break;
    }
    return cpAppColor;
}

void TProgram::run() {
    redraw();
    execute();
}

void TProgram::getEvent(TEvent& event) {
    // Comes before the queue, so events still pending cannot delay the unwinding.
    if (endRequested_) {
        endOneLevel(event);
        return;
    }
    if (!pending_.empty()) {
        event = pending_.front();
        pending_.pop_front();
    } else {
        // The size is checked before the flush so that the buffer shown already fits the display.
        // Queued events skip both steps.
        checkScreenSize();
        flushScreen();
        event = TEvent{};
        if (!display_.waitEvent(event, nextTimeoutMs())) {
            event = TEvent{};
            idle();
        } else if (event.what == evCommand && event.message.command == cmQuit) {
            endRequested_ = true;
            endOneLevel(event);
            return;
        }
    }
    // Queued events pass here too. A click counts only if the status line is the first child found
    // under the mouse, so a view covering it keeps its clicks.
    if (statusLine &&
        ((event.what & evKeyDown) ||
         ((event.what & evMouseDown) &&
          firstThat([&](TView* p) { return p->containsMouse(event); }) == statusLine)))
        statusLine->handleEvent(event);
}

void TProgram::putEvent(const TEvent& event) { pending_.push_back(event); }

void TProgram::handleEvent(TEvent& event) {
    if (event.what == evKeyDown) {
        const char c = altCharOf(event.keyDown.keyCode);
        // Alt+3 gives '3' and so window number 3. If nobody answers the broadcast, the key goes on
        // to the views.
        if (c >= '1' && c <= '9' &&
            message(deskTop, evBroadcast, cmSelectWindowNum, nullptr, c - '0') != nullptr)
            clearEvent(event);
    }
    TGroup::handleEvent(event);
    // Tested after the group has handled the event, so a view can clear cmQuit and keep the
    // program running.
    if (event.what == evCommand && event.message.command == cmQuit) {
        endModal(cmQuit);
        clearEvent(event);
    }
}

void TProgram::eventError(TEvent&) {}

void TProgram::idle() {
    if (statusLine) statusLine->update();
    if (commands_.changed) {
        // Reset before the broadcast, so a change made by one of its receivers is announced on the
        // next idle pass.
        commands_.changed = false;
        message(this, evBroadcast, cmCommandSetChanged);
    }
}

TView* TProgram::innermostModalView() const {
    TView* modal = nullptr;
    // Starts below the program, which is itself modal; otherwise the search would never come up
    // empty and cmQuit would never be delivered. The last match is the innermost.
    for (TView* v = current; v;) {
        if (v->state & sfModal) modal = v;
        const auto* group = dynamic_cast<const TGroup*>(v);
        v = group ? group->current : nullptr;
    }
    return modal;
}

bool TProgram::modalViewRunning() const { return innermostModalView() != nullptr; }

void TProgram::endOneLevel(TEvent& event) {
    // The view whose loop asked for this event ends as on Esc (a menu ends on any command);
    // its caller carries on, and the next loop up asks again.
    if (TView* modal = innermostModalView()) {
        modal->endModal(cmCancel);
        event = TEvent::command(cmCancel);
        return;
    }
    // Cleared only at the last step: with a message box over a dialog, the first call ends the
    // box, the second the dialog, and the third delivers cmQuit.
    endRequested_ = false;
    event = TEvent::command(cmQuit);
}

int TProgram::nextTimeoutMs() {
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // At 250 ms past the second this gives 750; exactly on the second it gives 1000, so the wait
    // is never zero.
    return static_cast<int>(msPerSecond - ms % msPerSecond);
}

const TPalette& TProgram::getPalette() const { return palette_; }

void TProgram::setPalette(const TPalette& palette) {
    palette_ = palette;
    redraw();
}

Command TProgram::executeDialog(std::unique_ptr<TView> dialog, TDataRecord* data) {
    auto d = validView(std::move(dialog));
    if (!d || !deskTop) return cmCancel;
    if (data) d->setDataRecord(*data);
    // The dialog is passed by reference and stays owned here, so its fields can still be read
    // after its loop ends.
    const Command result = deskTop->execView(*d);
    if (result != cmCancel && data) {
        std::size_t pos = 0;
        d->getData(*data, pos);
    }
    return result;
}

void TProgram::outOfMemory() {}

bool TProgram::canMoveFocus() { return !deskTop || deskTop->valid(cmReleasedFocus); }

void TProgram::suspend() { display_.suspend(); }

void TProgram::resume() {
    display_.resume();
    redraw();
}

void TProgram::redraw() {
    screen_.markAllDirty();
    drawView();
}

void TProgram::flushScreen() {
    resetCursor();
    display_.flush(screen_);
}

void TProgram::checkScreenSize() {
    const TPoint s = display_.size();
    // An empty size is ignored and the last usable layout stays.
    if (s == size || s.x <= 0 || s.y <= 0) return;
    // The buffer is resized first because the views draw into it at their new bounds.
    screen_.resize(s.x, s.y);
    changeBounds(TRect(TPoint{}, s));
    redraw();
}

}  // namespace tv
