/*
 * Edits and draws one line of text kept as bytes, with positions as byte offsets and widths
 * counted in characters. The position helpers step through nextPos, so the editing and drawing
 * code serves both text forms. A key changes curPos or the text first, then the selection is
 * dropped, scrollToCursor adjusts firstPos and the view is redrawn. A selection exists only while
 * selStart < selEnd.
 */
#include "platform/tv/inputline.h"

#include <algorithm>
#include <string_view>

#include "platform/tv/cp437.h"

namespace tv {

namespace {

// Passive, active, selected text, arrows.
const TPalette cpInputLine = "\x13\x13\x14\x15";

constexpr std::uint8_t leftArrow = 0x11;
constexpr std::uint8_t rightArrow = 0x10;
constexpr std::uint8_t firstTypedChar = 0x20;

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int aMaxLen, TextForm form)
    : TView(bounds), maxLen(std::max(0, aMaxLen)), textForm(form) {
    state |= sfCursorVis;
    options |= ofSelectable | ofFirstClick;
}

int TInputLine::nextPos(int pos) const {
    if (pos >= textLength()) return textLength();
    if (textForm == TextForm::cp437) return pos + 1;
    return pos + static_cast<int>(cp437::nameCharLength(data, static_cast<std::size_t>(pos)));
}

int TInputLine::prevPos(int pos) const {
    if (pos <= 0) return 0;
    if (textForm == TextForm::cp437) return pos - 1;
    // Character starts are found going forward only, so this walks from the beginning and keeps
    // the last start below pos. With characters of 1 and 2 bytes, pos 3 visits 0 and 1 and returns
    // 1.
    int before = 0;
    for (int p = 0; p < pos; p = nextPos(p)) before = p;
    return before;
}

int TInputLine::columns(int from, int to) const {
    int n = 0;
    // Needs to <= textLength(): nextPos stops at the end of the text, so a larger bound would
    // never be reached. With from >= to the result is 0.
    for (int p = from; p < to; p = nextPos(p)) ++n;
    return n;
}

int TInputLine::posAtColumn(int from, int column) const {
    int p = from;
    for (int n = 0; n < column && p < textLength(); ++n) p = nextPos(p);
    return p;
}

std::string TInputLine::glyphs(int from, int count) const {
    const int to = posAtColumn(from, count);
    const auto piece = std::string_view(data).substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    return textForm == TextForm::cp437 ? std::string(piece) : cp437::nameGlyphs(piece);
}

const TPalette& TInputLine::getPalette() const { return cpInputLine; }

bool TInputLine::canScroll(int delta) const {
    if (delta < 0) return firstPos > 0;
    // The 2 stands for the edge columns kept for the arrows. With size.x 10, eight remaining
    // characters fit and a ninth makes the line scrollable.
    if (delta > 0) return columns(firstPos, textLength()) + 2 > size.x;
    return false;
}

void TInputLine::draw() {
    const std::uint8_t color = lowAttr((state & sfFocused) ? getColor(2) : getColor(1));
    TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    // Both clamps guard glyphs: substr throws for a start past the end, and a view narrower than
    // two columns would give a negative count.
    std::string text = glyphs(std::min(firstPos, textLength()), std::max(0, size.x - 2));
    if (maskChar != 0) std::fill(text.begin(), text.end(), static_cast<char>(maskChar));
    b.moveStr(1, text, color);
    if (canScroll(1)) b.moveChar(size.x - 1, rightArrow, lowAttr(getColor(4)), 1);
    if (state & sfSelected) {
        if (canScroll(-1)) b.moveChar(0, leftArrow, lowAttr(getColor(4)), 1);
        // Turns the selection's byte offsets into columns counted from firstPos and clips them to
        // the text area. With single-byte characters, firstPos 3, selStart 1 and selEnd 6, l is 0
        // and r is 3, so columns 1 to 3 are highlighted.
        const int l = selStart > firstPos ? columns(firstPos, selStart) : 0;
        const int r = std::min(size.x - 2, selEnd > firstPos ? columns(firstPos, selEnd) : 0);
        if (l < r) b.moveChar(l + 1, 0, lowAttr(getColor(3)), r - l);
    }
    writeLine(0, 0, size.x, 1, b);
    setCursor(columns(firstPos, curPos) + 1, 0);
}

int TInputLine::mouseDelta(const TEvent& event) const {
    const TPoint mouse = makeLocal(event.mouse.where);
    if (mouse.x <= 0) return -1;
    if (mouse.x >= size.x - 1) return 1;
    return 0;
}

int TInputLine::mousePos(const TEvent& event) const {
    const TPoint mouse = makeLocal(event.mouse.where);
    // Column 1 shows the character at firstPos, hence the subtraction; a mouse further left counts
    // as column 1, one beyond the text gives its end.
    return posAtColumn(firstPos, std::max(mouse.x, 1) - 1);
}

void TInputLine::deleteSelect() {
    if (selStart >= selEnd) return;
    data.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selEnd - selStart));
    // The cursor may have stood inside or after the removed bytes, so it moves to where they
    // began.
    curPos = selStart;
    selStart = selEnd = 0;
}

void TInputLine::insertChar(std::uint8_t c) {
    // The selection goes first, so that overwriting acts on the character after it and the room is
    // measured on what remains. A full line can thus still take a character that replaces another.
    deleteSelect();
    if ((state & sfCursorIns) && curPos < textLength())  // overwrite
        data.erase(static_cast<std::size_t>(curPos), static_cast<std::size_t>(nextPos(curPos) - curPos));
    const std::string typed = textForm == TextForm::cp437 ? std::string(1, static_cast<char>(c)) : cp437::nameChar(c);
    if (textLength() + static_cast<int>(typed.size()) > maxLen) return;
    data.insert(static_cast<std::size_t>(curPos), typed);
    curPos += static_cast<int>(typed.size());
}

void TInputLine::scrollToCursor() {
    // Pulls the view back when the cursor is left of it, then moves it right one character at a
    // time. With size.x 10, firstPos 0 and curPos 12 in single-byte text, it stops at 4, where
    // eight characters precede the cursor.
    firstPos = std::max(std::min(firstPos, curPos), 0);
    while (columns(firstPos, curPos) > size.x - 2 && firstPos < curPos) firstPos = nextPos(firstPos);
}

// Carries out an editing key; false for a key the line does not take.
bool TInputLine::editKey(const TEvent& event) {
    switch (event.keyDown.keyCode) {
    case kbLeft:
        curPos = prevPos(curPos);
        break;
    case kbRight:
        curPos = nextPos(curPos);
        break;
    case kbHome:
        curPos = 0;
        break;
    case kbEnd:
        curPos = textLength();
        break;
    case kbBack:
        // With nothing selected, the character before the cursor becomes the selection, so
        // deleteSelect does the removal in both cases.
        if (selStart >= selEnd && curPos > 0) {
            selStart = prevPos(curPos);
            selEnd = curPos;
        }
        deleteSelect();
        break;
    case kbDel:
        if (selStart >= selEnd && curPos < textLength()) {
            selStart = curPos;
            selEnd = nextPos(curPos);
        }
        deleteSelect();
        break;
    case kbIns:
        setState(sfCursorIns, !(state & sfCursorIns));
        break;
    case kbCtrlY:
        // The old selection and firstPos are left as they are; handleEvent resets both before the
        // redraw.
        data.clear();
        curPos = 0;
        break;
    default: {
        const std::uint8_t c = event.keyDown.charCode();
        // Keys without a printable character end here, and handleEvent then leaves the event
        // uncleared.
        if (c < firstTypedChar) return false;
        insertChar(c);
        break;
    }
    }
    return true;
}

void TInputLine::trackMouse(TEvent& event) {
    if (event.mouse.eventFlags & meDoubleClick) {
        selectAll(true);
        return;
    }
    if (const int delta = mouseDelta(event); delta != 0) {
        if (canScroll(delta)) {
            // A press on an edge moves the view by one character and leaves the cursor and
            // selection alone.
            firstPos = delta < 0 ? prevPos(firstPos) : nextPos(firstPos);
            drawView();
        }
        return;
    }
    const int anchor = mousePos(event);
    followMouse(event, [&](const TEvent& e) {
        curPos = mousePos(e);
        // The anchor stays where the press was, and min and max keep selStart <= selEnd when the
        // drag goes left of it.
        selStart = std::min(anchor, curPos);
        selEnd = std::max(anchor, curPos);
        drawView();
    });
}

void TInputLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (!(state & sfSelected)) return;
    if (event.what == evMouseDown) {
        trackMouse(event);
        clearEvent(event);
    } else if (event.what == evKeyDown) {
        if (!editKey(event)) return;
        // Toggling overwrite keeps the selection, so the next typed character still replaces it.
        if (event.keyDown.keyCode != kbIns) selStart = selEnd = 0;
        scrollToCursor();
        drawView();
        clearEvent(event);
    }
}

void TInputLine::selectAll(bool enable) {
    selStart = 0;
    curPos = selEnd = enable ? textLength() : 0;
    firstPos = 0;
    scrollToCursor();
    drawView();
}

void TInputLine::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // A change of sfActive counts only while the line is selected; otherwise an unselected line
    // would gain a selection when its window is activated.
    if (aState == sfSelected || (aState == sfActive && (state & sfSelected)))
        selectAll(enable);
    else if (aState == sfFocused)
        drawView();
}

void TInputLine::setText(std::string text, bool select) {
    data = std::move(text);
    // Cut to maxLen bytes, never inside a character.
    int keep = 0;
    while (keep < textLength() && nextPos(keep) <= maxLen) keep = nextPos(keep);
    data.resize(static_cast<std::size_t>(keep));
    selectAll(true);
    // selectAll(true) has already put the cursor at the end and scrolled to it, so only the
    // selection has to go.
    if (!select) {
        selStart = selEnd = 0;
        drawView();
    }
}

void TInputLine::getData(TDataRecord& rec, std::size_t& pos) { writeField(rec, pos, data); }

void TInputLine::setData(const TDataRecord& rec, std::size_t& pos) {
    setText(readField<std::string>(rec, pos));
}

}  // namespace tv
