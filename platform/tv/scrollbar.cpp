/*
 * Draws a scroll bar and turns mouse and keyboard input into changes of its value. Clicks, thumb
 * drags and keys end in setValue, which passes through setParams, where the value is limited, the
 * bar redrawn and the owner told. Drawing, hit testing and dragging share getPos and getSize, so
 * they agree on where the thumb is. The orientation is not stored: a bar one column wide counts as
 * vertical.
 */
#include "platform/tv/scrollbar.h"

#include <algorithm>
#include <memory>

#include "platform/tv/group.h"
#include "platform/tv/window.h"

namespace tv {

namespace {

// Page area, arrows, thumb.
const TPalette cpScrollBar = "\x04\x05\x05";

constexpr std::array<std::uint8_t, 5> vChars = {0x1E, 0x1F, 0xB1, 0xFE, 0xB2};
constexpr std::array<std::uint8_t, 5> hChars = {0x11, 0x10, 0xB1, 0xFE, 0xB2};

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    if (vertical()) {
        // Both x edges follow the owner's right side, so the bar moves with it and stays one
        // column wide; only its bottom edge stretches.
        growMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
        chars = vChars;
    } else {
        growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
        chars = hChars;
    }
}

const TPalette& TScrollBar::getPalette() const { return cpScrollBar; }

// At least 3, for two arrows and one cell between them, so that getSize() - 3 in getPos cannot go
// negative.
int TScrollBar::getSize() const { return std::max(3, vertical() ? size.y : size.x); }

int TScrollBar::getPos() const {
    const int r = maxVal - minVal;
    if (r == 0) return 1;
    // Adding r / 2 rounds to the nearest cell: value 50 in 0..100 on a bar of 12 gives (50 * 9 +
    // 50) / 100 + 1 = 6. The product is 64-bit because a wide range times the length may not fit
    // an int.
    return static_cast<int>((static_cast<long long>(value - minVal) * (getSize() - 3) + r / 2) / r) + 1;
}

void TScrollBar::draw() { drawPos(getPos()); }

// Takes the position as an argument so that dragThumb can show the thumb where value has not yet
// gone.
void TScrollBar::drawPos(int pos) {
    const int s = getSize() - 1;
    TDrawBuffer b;
    b.moveChar(0, chars[0], lowAttr(getColor(2)), 1);
    if (maxVal == minVal) {
        b.moveChar(1, chars[4], lowAttr(getColor(1)), s - 1);
    } else {
        b.moveChar(1, chars[2], lowAttr(getColor(1)), s - 1);
        b.moveChar(pos, chars[3], lowAttr(getColor(3)), 1);
    }
    b.moveChar(s, chars[1], lowAttr(getColor(2)), 1);
    // A vertical bar is one cell per row: the buffer's cells go down the rows.
    writeBuf(0, 0, size.x, size.y, b.data());
}

int TScrollBar::getPartCode(TPoint mouse) const {
    if (!getExtent().contains(mouse)) return -1;
    const int mark = vertical() ? mouse.y : mouse.x;
    const int p = getPos();
    const int s = getSize() - 1;
    // An empty range has no thumb, so its cell then counts as page area.
    if (mark == p && maxVal != minVal) return sbIndicator;
    int part;
    if (mark < 1)
        part = sbLeftArrow;
    else if (mark < p)
        part = sbPageLeft;
    else if (mark < s)
        part = sbPageRight;
    else
        part = sbRightArrow;
    // The vertical codes are the horizontal ones plus 4: sbPageLeft (2) becomes sbPageUp (6).
    return vertical() ? part + 4 : part;
}

int TScrollBar::scrollStep(int part) const {
    // Bit 1 selects the page step and bit 0 the forward direction; the 4 added for vertical bars
    // touches neither. sbPageDown (7) gives +pgStep, sbUpArrow (4) gives -arStep.
    const int step = (part & 2) ? pgStep : arStep;
    return (part & 1) ? step : -step;
}

void TScrollBar::setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
    // Must come before the clamp, which is undefined when its lower limit exceeds the upper one.
    aMax = std::max(aMax, aMin);
    aValue = std::clamp(aValue, aMin, aMax);
    const int sValue = value;
    pgStep = aPgStep;
    arStep = aArStep;
    if (sValue != aValue || minVal != aMin || maxVal != aMax) {
        value = aValue;
        minVal = aMin;
        maxVal = aMax;
        drawView();
        // Sent after all fields are stored, so receivers read a consistent bar. Setting the same
        // value again sends nothing, which ends any loop between bar and owner.
        if (sValue != aValue) message(owner, evBroadcast, cmScrollBarChanged, this);
    }
}

void TScrollBar::dragThumb(TEvent& event) {
    const int s = getSize() - 1;
    int p = getPos();
    bool tracking = true;
    followMouse(event, [&](const TEvent& e) {
        const TPoint mouse = makeLocal(e.mouse.where);
        TRect extent = getExtent();
        extent.grow(1, 1);
        // The mouse may stray one cell off the bar. Further out the thumb jumps back to value's
        // position, and a drag that ends there changes nothing.
        tracking = extent.contains(mouse);
        const int i = tracking ? std::clamp(vertical() ? mouse.y : mouse.x, 1, s - 1) : getPos();
        if (i != p) {
            drawPos(i);
            p = i;
        }
    });
    // The inverse of getPos: on a bar of 12 with range 0..100, position 4 gives (3 * 100 + 4) / 9
    // = 33. A bar of 3 has one thumb position and would divide by zero.
    if (tracking && s > 2) setValue(((p - 1) * (maxVal - minVal) + (s - 2) / 2) / (s - 2) + minVal);
    drawView();
}

bool TScrollBar::keyStep(KeyCode key) {
    int part = -1;
    int target = value;
    if (!vertical()) {
        switch (key) {
        case kbLeft: part = sbLeftArrow; break;
        case kbRight: part = sbRightArrow; break;
        case kbCtrlLeft: part = sbPageLeft; break;
        case kbCtrlRight: part = sbPageRight; break;
        case kbHome: target = minVal; break;
        case kbEnd: target = maxVal; break;
        default: return false;
        }
    } else {
        switch (key) {
        case kbUp: part = sbUpArrow; break;
        case kbDown: part = sbDownArrow; break;
        case kbPgUp: part = sbPageUp; break;
        case kbPgDn: part = sbPageDown; break;
        case kbCtrlPgUp: target = minVal; break;
        case kbCtrlPgDn: target = maxVal; break;
        default: return false;
        }
    }
    // part stays -1 for the keys that jump to an end of the range.
    setValue(part >= 0 ? value + scrollStep(part) : target);
    return true;
}

void TScrollBar::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        message(owner, evBroadcast, cmScrollBarClicked, this);
        const int part = getPartCode(makeLocal(event.mouse.where));
        if (part == sbIndicator) {
            dragThumb(event);
        } else if (part >= 0) {
            // One step for the click, and one more for each repeat while it is held there.
            do {
                // The part is looked up again at each repeat, so paging stops once the thumb
                // arrives under the mouse.
                if (getPartCode(makeLocal(event.mouse.where)) == part) setValue(value + scrollStep(part));
            } while (mouseEvent(event, evMouseAuto));
        }
        clearEvent(event);
    } else if (event.what == evKeyDown && (state & sfVisible)) {
        if (keyStep(event.keyDown.keyCode)) clearEvent(event);
    }
}

TScrollBar* standardScrollBar(TWindow& window, std::uint16_t aOptions) {
    const TRect r = window.getExtent();
    // Leaves the frame's corners free: in a 40 by 20 window the vertical bar takes column 39, rows
    // 1 to 18.
    const TRect bounds = (aOptions & sbVertical)
                             ? TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1)
                             : TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
    TScrollBar* bar = window.insert(std::make_unique<TScrollBar>(bounds));
    if (aOptions & sbHandleKeyboard) bar->options |= ofPostProcess;
    return bar;
}

}  // namespace tv
