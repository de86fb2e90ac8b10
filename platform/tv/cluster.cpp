/*
 * Lays labelled items out column by column, draws them, and turns keys and clicks into changes of
 * sel and value. The subclasses supply the icon, the mark test and the effect of a press or cursor
 * move on value; layout and event handling are shared here. handleEvent offers a key to arrowKey
 * and then to hotKeys, while a mouse press goes through findSel. Item i sits in row i % size.y,
 * and column() gives its left edge for both drawing and hit testing.
 */
#include "platform/tv/cluster.h"

#include <algorithm>

#include "platform/tv/group.h"
#include "platform/tv/hotkey.h"

namespace tv {

namespace {

// Normal, selected, shortcut normal, shortcut selected, disabled.
const TPalette cpCluster = "\x10\x11\x12\x12\x1F";

// Item text starts this many columns after the item's column; columns are this far apart.
constexpr int textIndent = 5;
constexpr int columnGap = 6;

}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), strings(std::move(items)) {
    // Pre- and post-processing let the cluster see keys while another control has the focus, which
    // hotKeys needs.
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    setCursor(2, 0);
    showCursor();
}

const TPalette& TCluster::getPalette() const { return cpCluster; }

// Adds up the widest text of each full column to the left, plus columnGap. With size.y 2 and text
// widths 4, 7, 5, item 2 starts at 7 + 6 = 13. Starting col at -columnGap makes the first column
// come out at 0.
int TCluster::column(int item) const {
    if (item < size.y) return 0;
    int width = 0;
    int col = -columnGap;
    for (int i = 0; i <= item; ++i) {
        if (i % size.y == 0) {
            col += width + columnGap;
            width = 0;
        }
        if (i < count()) width = std::max(width, cstrlen(strings[static_cast<std::size_t>(i)]));
    }
    return col;
}

int TCluster::findSel(TPoint p) const {
    if (!getExtent().contains(p) || size.y <= 0) return -1;
    // Steps from column top to column top, so the gap after a column still belongs to it. A cell
    // below the last item of a short column gives -1: with 3 items in 2 rows, row 1 of the second
    // column would be item 3.
    int i = 0;
    while (i + size.y < count() && p.x >= column(i + size.y)) i += size.y;
    const int s = i + p.y;
    return s < count() ? s : -1;
}

void TCluster::drawBox(std::string_view icon, std::string_view marker) {
    const TAttrPair cNorm = (state & sfDisabled) ? getColor(0x0505) : getColor(0x0301);
    const TAttrPair cSel = getColor(0x0402);
    TDrawBuffer b;
    for (int i = 0; i < size.y; ++i) {
        b.moveChar(0, ' ', lowAttr(cNorm), size.x);
        for (int cur = i; cur < count(); cur += size.y) {
            const int col = column(cur);
            if (col >= size.x) break;
            const TAttrPair color = (cur == sel && (state & sfSelected)) ? cSel : cNorm;
            // Fills to the right edge, not just the item's width; the next column then paints over
            // its own part. This is why columns must be drawn left to right.
            b.moveChar(col, ' ', lowAttr(color), size.x - col);
            b.moveStr(col, icon, lowAttr(color));
            b.putChar(col + 2, static_cast<std::uint8_t>(marker[mark(cur) ? 1 : 0]));
            b.moveCStr(col + textIndent, strings[static_cast<std::size_t>(cur)], color);
        }
        writeLine(0, i, size.x, 1, b);
    }
    setCursor(column(sel) + 2, row(sel));
}

// Right from the last column goes to the first column of the next row (wrapping to the
// top); Left from the first column to the last column of the row above.
int TCluster::firstOfNextRow(int item) const {
    // With 7 items in 3 rows, Right from 6 gives 1 and Right from 5 wraps to 0. The test against
    // count() covers a cluster with fewer items than rows.
    const int next = item % size.y + 1;
    return next < size.y && next < count() ? next : 0;
}

int TCluster::lastOfPrevRow(int item) const {
    // Picks the row above, or the lowest used row when leaving row 0, then the last item in that
    // row. With 7 items in 3 rows, Left from 0 gives row 2 and 2 + 3 * (4 / 3) = 5.
    const int r = item % size.y == 0 ? std::min(size.y, count()) - 1 : item % size.y - 1;
    return r + size.y * ((count() - 1 - r) / size.y);
}

void TCluster::moveSel(int item) {
    sel = item;
    movedTo(sel);
    drawView();
}

bool TCluster::arrowKey(KeyCode key) {
    const int n = count();
    // Returning false leaves the key unconsumed, so hotKeys is tried next.
    if (n == 0 || !(state & sfFocused)) return false;
    switch (key) {
    case kbUp:
        moveSel((sel + n - 1) % n);
        return true;
    case kbDown:
        moveSel((sel + 1) % n);
        return true;
    case kbRight:
        moveSel(sel + size.y < n ? sel + size.y : firstOfNextRow(sel));
        return true;
    case kbLeft:
        moveSel(sel - size.y >= 0 ? sel - size.y : lastOfPrevRow(sel));
        return true;
    default:
        return false;
    }
}

bool TCluster::hotKeys(TEvent& event) {
    // A plain letter counts only after the focused view has had its chance at the key, or when
    // that view is this cluster; otherwise typing in another control would press items here.
    const bool plainToo = (owner && owner->phase == phPostProcess) || (state & sfFocused);
    for (int i = 0; i < count(); ++i) {
        if (!isHotKey(event, hotKeyOf(strings[static_cast<std::size_t>(i)]), plainToo)) continue;
        if (focus()) {
            sel = i;
            movedTo(sel);
            press(sel);
            drawView();
        }
        // The key is used up even when focus() is refused, in which case sel and value stay as
        // they were.
        return true;
    }
    if (event.keyDown.charCode() == ' ' && (state & sfFocused) && count() > 0) {
        press(sel);
        drawView();
        return true;
    }
    return false;
}

void TCluster::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (!(options & ofSelectable)) return;
    if (event.what == evMouseDown) {
        const int first = findSel(makeLocal(event.mouse.where));
        if (first >= 0) {
            // sel moves at once but value does not: movedTo is not called here, and press follows
            // only if the button is released on the same item.
            sel = first;
            drawView();
        }
        int last = first;
        followMouse(event, [&](const TEvent& e) { last = findSel(makeLocal(e.mouse.where)); });
        if (first >= 0 && last == sel) {
            press(sel);
            drawView();
        }
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        if (arrowKey(event.keyDown.keyCode) || hotKeys(event)) clearEvent(event);
    }
}

void TCluster::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState == sfSelected) drawView();
}

void TCluster::getData(TDataRecord& rec, std::size_t& pos) { writeField(rec, pos, value); }

void TCluster::setData(const TDataRecord& rec, std::size_t& pos) {
    value = readField<std::uint16_t>(rec, pos);
    drawView();
}

void TCheckBoxes::draw() { drawBox(" [ ] ", " X"); }

// value has 16 bits, so items from the seventeenth on show as unmarked and press ignores them.
// Pressing item 2 flips bit 4, turning 5 into 1.
bool TCheckBoxes::mark(int item) const { return item < 16 && (value & (1u << item)) != 0; }

void TCheckBoxes::press(int item) {
    if (item < 16) value ^= static_cast<std::uint16_t>(1u << item);
}

void TRadioButtons::draw() { drawBox(" ( ) ", " \x07"); }

bool TRadioButtons::mark(int item) const { return item == value; }

void TRadioButtons::press(int item) { value = static_cast<std::uint16_t>(item); }

void TRadioButtons::movedTo(int item) { value = static_cast<std::uint16_t>(item); }

void TRadioButtons::setData(const TDataRecord& rec, std::size_t& pos) {
    TCluster::setData(rec, pos);
    // The inner max keeps clamp's upper bound from falling below 0 when there are no items. Only
    // sel is clamped: a value of 9 with 3 items puts the cursor on item 2 and marks none.
    sel = std::clamp(static_cast<int>(value), 0, std::max(0, count() - 1));
    drawView();
}

}  // namespace tv
