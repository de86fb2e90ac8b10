/*
 * Draws numbered items in columns filled from top to bottom and keeps the focus, the first item
 * shown and the vertical scroll bar in step. Keys, mouse and scroll bar broadcasts become an item
 * number, which focusItemNum clamps and focusItem stores, scrolls into view, passes to the bar and
 * draws. Selecting is a separate step that tells the owner by broadcast. Drawing and movement go
 * by range, so a derived list has to report a changed count through setRange or showFromStart.
 */
#include "platform/tv/listviewer.h"

#include <algorithm>

#include "platform/tv/group.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

// Active, inactive, focused, selected, divider.
const TPalette cpListViewer = "\x1A\x1A\x1B\x1C\x1D";

constexpr std::uint8_t divider = 0xB3;
constexpr std::string_view emptyText = "<empty>";

}  // namespace

TListViewer::TListViewer(const TRect& bounds, int aNumCols, TScrollBar* aHScrollBar,
                         TScrollBar* aVScrollBar)
    : TView(bounds), hScrollBar(aHScrollBar), vScrollBar(aVScrollBar), numCols(std::max(1, aNumCols)) {
    options |= ofFirstClick | ofSelectable;
    eventMask |= evBroadcast;
    if (vScrollBar) {
        // One column pages by a line less than its height, so a line stays in sight. With several,
        // the bar's arrows move by a column and its page by the whole view: 5 rows and 2 columns
        // give steps 5 and 10.
        if (numCols == 1)
            vScrollBar->setStep(size.y - 1, 1);
        else
            vScrollBar->setStep(size.y * numCols, size.y);
    }
    if (hScrollBar) hScrollBar->setStep(size.x / numCols, 1);
}

const TPalette& TListViewer::getPalette() const { return cpListViewer; }

void TListViewer::changeBounds(const TRect& bounds) {
    TView::changeBounds(bounds);
    if (hScrollBar) hScrollBar->setStep(size.x / numCols, hScrollBar->arStep);
    if (vScrollBar) vScrollBar->setStep(size.y, vScrollBar->arStep);
}

std::string TListViewer::getText(int, int) const { return {}; }

void TListViewer::draw() {
    const bool active = getState(sfSelected | sfActive);
    const std::uint8_t normal = lowAttr(getColor(active ? 1 : 2));
    const std::uint8_t focusedColor = lowAttr(getColor(3));
    const std::uint8_t selectedColor = lowAttr(getColor(4));
    const std::uint8_t dividerColor = lowAttr(getColor(5));
    const int indent = hScrollBar ? hScrollBar->value : 0;
    const int width = colWidth();
    TDrawBuffer b;
    for (int i = 0; i < size.y; ++i) {
        for (int j = 0; j < numCols; ++j) {
            // Items run down a column before the next starts: with 5 rows and topItem 10, row 2 of
            // column 1 shows item 5 + 2 + 10 = 17.
            const int item = j * size.y + i + topItem;
            const int curCol = j * width;
            std::uint8_t color = normal;
            // An inactive list skips this branch and its focused item gets the selected colour
            // instead, through the default isSelected.
            if (active && focused == item && range > 0) {
                color = focusedColor;
                setCursor(curCol + 1, i);
            } else if (item < range && isSelected(item)) {
                color = selectedColor;
            }
            b.moveChar(curCol, ' ', color, width);
            if (item < range) {
                // The request includes the indent because that many characters are then cut from
                // the front.
                const std::string text = getText(item, width + indent);
                if (static_cast<int>(text.size()) > indent)
                    b.moveStr(curCol + 1, std::string_view(text).substr(static_cast<std::size_t>(indent),
                                                                       static_cast<std::size_t>(width - 2)),
                              color);
            } else if (i == 0 && j == 0) {
                b.moveStr(curCol + 1, emptyText, normal);
            }
            // The divider takes a column's last cell. With one column in a view 20 wide,
            // colWidth() is 21 and the divider lands at x 20, just outside the line written.
            b.moveChar(curCol + width - 1, divider, dividerColor, 1);
        }
        writeLine(0, i, size.x, 1, b);
    }
}

// Scrolls no further than needed. One column puts the item on the top or bottom row; several
// columns scroll by whole columns. With 5 rows, 2 columns and topItem 0, item 12 gives 12 - 2 - 5
// = 5, so items 5 to 14 show and 12 is in the last column.
void TListViewer::focusItem(int item) {
    focused = item;
    const int page = size.y * numCols;
    if (item < topItem)
        topItem = numCols == 1 ? item : item - item % size.y;
    else if (item >= topItem + page)
        topItem = numCols == 1 ? item - size.y + 1 : item - item % size.y - size.y * (numCols - 1);
    topItem = std::max(0, topItem);
    if (vScrollBar)
        vScrollBar->setValue(item);
    drawView();
}

void TListViewer::focusItemNum(int item) {
    if (range <= 0) return;
    focusItem(std::clamp(item, 0, range - 1));
}

void TListViewer::selectItem(int) { message(owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::setRange(int aRange) {
    range = std::max(0, aRange);
    // An empty list leaves focused at 0, which is not a valid item then; hence the tests against
    // range before an item is used.
    if (focused >= range) focused = std::max(0, range - 1);
    topItem = std::min(topItem, focused);
    if (vScrollBar)
        vScrollBar->setParams(focused, 0, range - 1, vScrollBar->pgStep, vScrollBar->arStep);
    drawView();
}

void TListViewer::showFromStart(int aRange) {
    // Both are reset before setRange, which would otherwise carry the old position over into the
    // new list.
    focused = topItem = 0;
    setRange(aRange);
    if (range > 0) focusItem(0);
}

int TListViewer::itemAt(TPoint p) const {
    // With 5 rows, a column width of 11 and topItem 0, the point (12, 3) is item 3 + 5 * 1 = 8.
    // The result may be past the end, so callers check it against range.
    return p.y + size.y * (std::max(0, p.x) / colWidth()) + topItem;
}

bool TListViewer::keyMove(const TEvent& event) {
    const int page = size.y * numCols;
    int newItem;
    switch (event.keyDown.keyCode) {
    case kbUp: newItem = focused - 1; break;
    case kbDown: newItem = focused + 1; break;
    case kbRight:
        if (numCols == 1) return false;
        newItem = focused + size.y;
        break;
    case kbLeft:
        if (numCols == 1) return false;
        newItem = focused - size.y;
        break;
    case kbPgDn: newItem = focused + page; break;
    case kbPgUp: newItem = focused - page; break;
    case kbHome:
    case kbCtrlPgUp: newItem = 0; break;
    case kbEnd:
    case kbCtrlPgDn: newItem = range - 1; break;
    default:
        // False leaves the key unhandled, so handleEvent does not clear it for other views.
        if (event.keyDown.charCode() != ' ' || focused >= range) return false;
        selectItem(focused);
        return true;
    }
    focusItemNum(newItem);
    return true;
}

void TListViewer::trackMouse(TEvent& event) {
    // Noted before followMouse is given the event, so the double click is still known when
    // tracking ends.
    const bool doubleClick = event.mouse.eventFlags & meDoubleClick;
    followMouse(event, [&](const TEvent& e) {
        const TPoint mouse = makeLocal(e.mouse.where);
        int item = focused;
        if (mouseInView(e.mouse.where))
            item = itemAt(mouse);
        else if (numCols == 1 && mouse.y < 0)
            item = focused - 1;  // dragged above or below: the list scrolls
        else if (numCols == 1 && mouse.y >= size.y)
            item = focused + 1;
        // A point below the last item changes nothing, while -1 from dragging above the first is
        // clamped to 0.
        if (item != focused && item < range) focusItemNum(item);
    });
    if (doubleClick && focused < range) selectItem(focused);
}

void TListViewer::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        trackMouse(event);
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        if (keyMove(event)) clearEvent(event);
    } else if (event.what == evBroadcast && (options & ofSelectable) &&
               event.message.infoPtr != nullptr) {
        const void* from = event.message.infoPtr;
        if (event.message.command == cmScrollBarClicked && (from == hScrollBar || from == vScrollBar)) {
            focus();
        } else if (event.message.command == cmScrollBarChanged) {
            // focusItem sets focused before the bar's value, so a change it caused itself finds
            // both equal here and does not focus again.
            if (from == vScrollBar && vScrollBar->value != focused)
                focusItemNum(vScrollBar->value);
            else if (from == hScrollBar)
                drawView();
        }
    }
}

void TListViewer::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfActive | sfVisible)) {
        for (TScrollBar* bar : {hScrollBar, vScrollBar}) {
            if (!bar) continue;
            if (getState(sfActive) && getState(sfVisible))
                bar->show();
            else
                bar->hide();
        }
        drawView();
    }
}

}  // namespace tv
