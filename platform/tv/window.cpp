/*
 * Gives a group the behaviour of a window. An event goes through TGroup::handleEvent first; what
 * is left unhandled may close or zoom the window, move the focus with Tab or select the window by
 * number. Being selected sets sfActive and enables the commands the flags allow, and losing the
 * selection disables them again. Zooming goes by the maximum from sizeLimits and keeps the earlier
 * bounds in zoomRect.
 */
#include "platform/tv/window.h"

#include <array>
#include <memory>

#include "platform/tv/frame.h"

namespace tv {

namespace {

// Frame passive, frame active, frame icon, scroll bar page, scroll bar controls, scroller
// normal text, scroller selected text, reserved: entries 8.., 16.. and 24.. of the program.
const std::array<TPalette, 3> windowPalettes = {
    TPalette("\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F"),
    TPalette("\x10\x11\x12\x13\x14\x15\x16\x17"),
    TPalette("\x18\x19\x1A\x1B\x1C\x1D\x1E\x1F"),
};

}  // namespace

TWindow::TWindow(const TRect& bounds, std::string aTitle, std::int16_t aNumber)
    : TGroup(bounds), zoomRect(getBounds()), number(aNumber), title(std::move(aTitle)) {
    state |= sfShadow;
    options |= ofSelectable | ofTopSelect;
    growMode = gfGrowAll | gfGrowRel;
    frame = insert(std::make_unique<TFrame>(getExtent()));
}

// A refusal by valid(cmClose) leaves everything as it was. With an owner, destroy ends this
// object, so a caller must not touch the window afterwards.
void TWindow::close() {
    if (!valid(cmClose)) return;
    frame = nullptr;
    if (owner) owner->destroy(this);
}

std::string TWindow::getTitle(int) const { return title; }

const TPalette& TWindow::getPalette() const {
    return windowPalettes[palette < windowPalettes.size() ? palette : std::size_t{wpBlueWindow}];
}

// Goes by size alone: a window of maximum size counts as zoomed wherever it stands, and zoom()
// then returns it to zoomRect.
bool TWindow::isZoomed() {
    TPoint minSize, maxSize;
    sizeLimits(minSize, maxSize);
    return size == maxSize;
}

void TWindow::zoom() {
    if (!isZoomed()) {
        TPoint minSize, maxSize;
        sizeLimits(minSize, maxSize);
        zoomRect = getBounds();
        locate(TRect(0, 0, maxSize.x, maxSize.y));
    } else {
        locate(zoomRect);
    }
}

void TWindow::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what == evCommand) {
        const bool forMe = event.message.infoPtr == nullptr || event.message.infoPtr == this;
        switch (event.message.command) {
        case cmClose:
            if ((flags & wfClose) && forMe) {
                clearEvent(event);
                if (!(state & sfModal)) {
                    close();  // may delete this window: nothing may follow
                    return;
                }
                // A modal window is not closed here but gets cmCancel as a new event.
                putEvent(TEvent::command(cmCancel));
            }
            break;
        case cmZoom:
            if ((flags & wfZoom) && forMe) {
                zoom();
                clearEvent(event);
            }
            break;
        default:
            break;
        }
    } else if (event.what == evKeyDown) {
        if (event.keyDown.keyCode == kbTab || event.keyDown.keyCode == kbShiftTab) {
            focusNext(event.keyDown.keyCode == kbShiftTab);
            clearEvent(event);
        }
    } else if (event.what == evBroadcast && event.message.command == cmSelectWindowNum &&
               event.message.infoLong == number && number != wnNoNumber &&
               (options & ofSelectable)) {
        select();
        clearEvent(event);
    }
}

void TWindow::setState(std::uint16_t aState, bool enable) {
    TGroup::setState(aState, enable);
    if (!(aState & sfSelected)) return;
    // This calls the virtual setState again, but sfActive alone fails the sfSelected test above,
    // so the recursion ends there.
    setState(sfActive, enable);
    TCommandSet windowCommands{cmNext, cmPrev};
    if (flags & (wfGrow | wfMove)) windowCommands += cmResize;
    if (flags & wfClose) windowCommands += cmClose;
    if (flags & wfZoom) windowCommands += cmZoom;
    if (enable)
        enableCommands(windowCommands);
    else
        disableCommands(windowCommands);
}

void TWindow::sizeLimits(TPoint& min, TPoint& max) {
    TView::sizeLimits(min, max);
    // The maximum stays the one TView gives, which zoom() uses.
    min = minWinSize;
}

}  // namespace tv
