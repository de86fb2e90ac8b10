/*
 * Keeps a view's offset into a larger area in step with up to two scroll bars. A bar's broadcast
 * reaches handleEvent, and scrollDraw copies the bars' values into delta and asks for a redraw.
 * Operations that may move both bars raise drawLock_ first, so the broadcasts they cause only set
 * drawFlag_, and checkDraw paints once after the lock is released.
 */
#include "platform/tv/scroller.h"

#include <algorithm>

#include "platform/tv/group.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

// Normal, selected text.
const TPalette cpScroller = "\x06\x07";

}  // namespace

TScroller::TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar) {
    options |= ofSelectable;
    eventMask |= evBroadcast;
}

const TPalette& TScroller::getPalette() const { return cpScroller; }

void TScroller::changeBounds(const TRect& bounds) {
    setBounds(bounds);
    ++drawLock_;
    setLimit(limit.x, limit.y);
    --drawLock_;
    // The view is painted below whether or not delta changed, so a redraw noted under the lock
    // would be a second one.
    drawFlag_ = false;
    drawView();
}

void TScroller::checkDraw() {
    if (drawLock_ == 0 && drawFlag_) {
        drawFlag_ = false;
        drawView();
    }
}

void TScroller::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmScrollBarChanged &&
        event.message.infoPtr != nullptr &&
        (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar))
        scrollDraw();
}

void TScroller::scrollDraw() {
    const TPoint d{hScrollBar ? hScrollBar->value : delta.x, vScrollBar ? vScrollBar->value : delta.y};
    if (d == delta) return;
    // The cursor moves against the scroll to stay on the same spot of the area: when delta.y goes
    // from 0 to 3, a cursor on row 5 moves to row 2.
    setCursor(cursor.x + delta.x - d.x, cursor.y + delta.y - d.y);
    delta = d;
    drawFlag_ = true;
    checkDraw();
}

void TScroller::scrollTo(int x, int y) {
    ++drawLock_;
    if (hScrollBar)
        hScrollBar->setValue(x);
    if (vScrollBar)
        vScrollBar->setValue(y);
    // Without a bar the coordinate moves here, limited as a bar would limit it.
    const TPoint d{hScrollBar ? delta.x : std::clamp(x, 0, std::max(0, limit.x - size.x)),
                   vScrollBar ? delta.y : std::clamp(y, 0, std::max(0, limit.y - size.y))};
    if (d != delta) {
        delta = d;
        drawFlag_ = true;
    }
    --drawLock_;
    checkDraw();
}

void TScroller::setLimit(int x, int y) {
    limit = {x, y};
    ++drawLock_;
    if (hScrollBar) hScrollBar->setParams(hScrollBar->value, 0, x - size.x, size.x - 1, hScrollBar->arStep);
    // An area of 100 rows in a view of 20 gives the range 0..80 and a page step of 19, which keeps
    // one row in sight between pages. An area smaller than the view gives a negative maximum,
    // which setParams raises to 0.
    if (vScrollBar) vScrollBar->setParams(vScrollBar->value, 0, y - size.y, size.y - 1, vScrollBar->arStep);
    --drawLock_;
    checkDraw();
}

void TScroller::showSBar(TScrollBar* bar) {
    if (!bar) return;
    if (getState(sfActive | sfSelected))
        bar->show();
    else
        bar->hide();
}

void TScroller::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & (sfActive | sfSelected)) {
        showSBar(hScrollBar);
        showSBar(vScrollBar);
    }
}

}  // namespace tv
