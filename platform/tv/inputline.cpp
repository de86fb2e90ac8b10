#include "platform/tv/inputline.h"

#include <algorithm>

namespace tv {

namespace {

// Passive, active, selected text, arrows.
const TPalette cpInputLine = "\x13\x13\x14\x15";

constexpr std::uint8_t leftArrow = 0x11;
constexpr std::uint8_t rightArrow = 0x10;
constexpr std::uint8_t firstTypedChar = 0x20;

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int aMaxLen) : TView(bounds), maxLen(std::max(0, aMaxLen)) {
    state |= sfCursorVis;
    options |= ofSelectable | ofFirstClick;
}

const TPalette& TInputLine::getPalette() const { return cpInputLine; }

bool TInputLine::canScroll(int delta) const {
    if (delta < 0) return firstPos > 0;
    if (delta > 0) return textLength() - firstPos + 2 > size.x;
    return false;
}

void TInputLine::draw() {
    const std::uint8_t color = lowAttr((state & sfFocused) ? getColor(2) : getColor(1));
    TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    const std::size_t shown = static_cast<std::size_t>(std::max(0, size.x - 2));
    std::string text = data.substr(std::min(data.size(), static_cast<std::size_t>(firstPos)), shown);
    if (maskChar != 0) std::fill(text.begin(), text.end(), static_cast<char>(maskChar));
    b.moveStr(1, text, color);
    if (canScroll(1)) b.moveChar(size.x - 1, rightArrow, lowAttr(getColor(4)), 1);
    if (state & sfSelected) {
        if (canScroll(-1)) b.moveChar(0, leftArrow, lowAttr(getColor(4)), 1);
        const int l = std::max(0, selStart - firstPos);
        const int r = std::min(size.x - 2, selEnd - firstPos);
        if (l < r) b.moveChar(l + 1, 0, lowAttr(getColor(3)), r - l);
    }
    writeLine(0, 0, size.x, 1, b);
    setCursor(curPos - firstPos + 1, 0);
}

int TInputLine::mouseDelta(const TEvent& event) const {
    const TPoint mouse = makeLocal(event.mouse.where);
    if (mouse.x <= 0) return -1;
    if (mouse.x >= size.x - 1) return 1;
    return 0;
}

int TInputLine::mousePos(const TEvent& event) const {
    const TPoint mouse = makeLocal(event.mouse.where);
    const int pos = std::max(mouse.x, 1) + firstPos - 1;
    return std::clamp(pos, 0, textLength());
}

void TInputLine::deleteSelect() {
    if (selStart >= selEnd) return;
    data.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selEnd - selStart));
    curPos = selStart;
    selStart = selEnd = 0;
}

void TInputLine::insertChar(std::uint8_t c) {
    deleteSelect();
    if ((state & sfCursorIns) && curPos < textLength())
        data.erase(static_cast<std::size_t>(curPos), 1);  // overwrite
    if (textLength() >= maxLen) return;
    data.insert(data.begin() + curPos, static_cast<char>(c));
    ++curPos;
}

void TInputLine::scrollToCursor() {
    firstPos = std::min(firstPos, curPos);
    firstPos = std::max(firstPos, curPos - size.x + 2);
    firstPos = std::max(firstPos, 0);
}

// Carries out an editing key; false for a key the line does not take.
bool TInputLine::editKey(const TEvent& event) {
    switch (event.keyDown.keyCode) {
    case kbLeft:
        if (curPos > 0) --curPos;
        break;
    case kbRight:
        if (curPos < textLength()) ++curPos;
        break;
    case kbHome:
        curPos = 0;
        break;
    case kbEnd:
        curPos = textLength();
        break;
    case kbBack:
        if (selStart >= selEnd && curPos > 0) {
            selStart = curPos - 1;
            selEnd = curPos;
        }
        deleteSelect();
        break;
    case kbDel:
        if (selStart >= selEnd && curPos < textLength()) {
            selStart = curPos;
            selEnd = curPos + 1;
        }
        deleteSelect();
        break;
    case kbIns:
        setState(sfCursorIns, !(state & sfCursorIns));
        break;
    case kbCtrlY:
        data.clear();
        curPos = 0;
        break;
    default: {
        const std::uint8_t c = event.keyDown.charCode();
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
            firstPos += delta;
            drawView();
        }
        return;
    }
    const int anchor = mousePos(event);
    followMouse(event, [&](const TEvent& e) {
        curPos = mousePos(e);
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
        if (event.keyDown.keyCode != kbIns) selStart = selEnd = 0;
        scrollToCursor();
        drawView();
        clearEvent(event);
    }
}

void TInputLine::selectAll(bool enable) {
    selStart = 0;
    curPos = selEnd = enable ? textLength() : 0;
    firstPos = std::max(0, curPos - size.x + 2);
    drawView();
}

void TInputLine::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState == sfSelected || (aState == sfActive && (state & sfSelected)))
        selectAll(enable);
    else if (aState == sfFocused)
        drawView();
}

void TInputLine::setText(std::string text, bool select) {
    if (text.size() > static_cast<std::size_t>(maxLen)) text.resize(static_cast<std::size_t>(maxLen));
    data = std::move(text);
    selectAll(true);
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
