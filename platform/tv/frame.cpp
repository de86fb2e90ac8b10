/*
 * Draws a window's border and turns mouse presses on it into commands or drags. Each draw derives
 * the look afresh from the frame's state bits and from the window's flags, number and title, so no
 * copy of them can go stale. Closing and zooming are posted as commands that name the window,
 * while moving and resizing are carried out by dragView from within the mouse handler.
 */
#include "platform/tv/frame.h"

#include <algorithm>
#include <string_view>

#include "platform/tv/group.h"
#include "platform/tv/window.h"

namespace tv {

namespace {

// Passive frame, passive title, active frame, active title, icons.
const TPalette cpFrame = "\x01\x01\x02\x02\x03";

// Corner, edge and corner characters of the top, middle and bottom rows.
struct FrameChars {
    // Three characters each: left end, filler, right end. frameLine indexes all three.
    std::string_view top, middle, bottom;
};
constexpr FrameChars singleFrame{"\xDA\xC4\xBF", "\xB3 \xB3", "\xC0\xC4\xD9"};
constexpr FrameChars doubleFrame{"\xC9\xCD\xBB", "\xBA \xBA", "\xC8\xCD\xBC"};

// The tildes switch between the two attributes of a pair and take up no column, so each bracketed
// icon is iconWidth columns wide.
constexpr std::string_view closeIcon = "[~\xFE~]";
constexpr std::string_view zoomIcon = "[~\x18~]";
constexpr std::string_view unZoomIcon = "[~\x12~]";
constexpr std::string_view dragIcon = "~\xC4\xD9~";
constexpr int closeIconX = 2;
constexpr int iconWidth = 3;

void frameLine(TDrawBuffer& b, std::string_view chars, std::uint8_t attr, int width) {
    b.moveChar(0, static_cast<std::uint8_t>(chars[0]), attr, 1);
    b.moveChar(1, static_cast<std::uint8_t>(chars[1]), attr, width - 2);
    b.moveChar(width - 1, static_cast<std::uint8_t>(chars[2]), attr, 1);
}

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) { growMode = gfGrowHiX | gfGrowHiY; }

const TPalette& TFrame::getPalette() const { return cpFrame; }

// Gives null when the owner is not a TWindow; draw and handleEvent both test for that.
TWindow* TFrame::window() const { return dynamic_cast<TWindow*>(owner); }

void TFrame::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // Only these two states choose the colours and line style in draw, so other changes need no
    // redraw.
    if (aState & (sfActive | sfDragging)) drawView();
}

void TFrame::draw() {
    TAttrPair cFrame, cTitle;
    const FrameChars* chars = &singleFrame;
    // Dragging is tested first, so it decides the look even if the window is active as well. The
    // values are pairs of palette positions: 0x0503 draws the frame with entry 3 and the text
    // between tildes with entry 5.
    if (state & sfDragging) {
        cFrame = 0x0505;
        cTitle = 0x0005;
    } else if (!(state & sfActive)) {
        cFrame = 0x0101;
        cTitle = 0x0002;
    } else {
        cFrame = 0x0503;
        cTitle = 0x0004;
        chars = &doubleFrame;
    }
    cFrame = getColor(cFrame);
    cTitle = getColor(cTitle);
    const std::uint8_t frameAttr = lowAttr(cFrame);
    TWindow* w = window();
    const std::uint8_t flags = w ? w->flags : 0;
    const int width = size.x;

    TDrawBuffer b;
    frameLine(b, chars->top, frameAttr, width);
    // room is the width offered to getTitle. A frame 40 wide with an icon and a number leaves 40 -
    // 10 - 6 - 4 = 20 columns.
    int room = width - 10;
    if (flags & (wfClose | wfZoom)) room -= 6;
    // There is one column for the number, so windows from 10 up show none. It moves left to width
    // - 7 when the zoom icon takes the columns from width - 5.
    if (w && w->number > wnNoNumber && w->number < 10) {
        room -= 4;
        b.putChar(width - ((flags & wfZoom) ? 7 : 3), static_cast<std::uint8_t>('0' + w->number));
    }
    if (w) {
        const std::string title = w->getTitle(room);
        if (!title.empty()) {
            // The title is limited again here, whatever length getTitle returned. At width 40 a
            // title of 10 starts at column 15, with blanks at 14 and 25 to part it from the line.
            const int l = std::max(0, std::min(static_cast<int>(title.size()), width - 10));
            const int i = (width - l) / 2;
            b.putChar(i - 1, ' ');
            b.moveBuf(i, title, lowAttr(cTitle), l);
            b.putChar(i + l, ' ');
        }
    }
    if (state & sfActive) {
        if (flags & wfClose) b.moveCStr(closeIconX, closeIcon, cFrame);
        if (flags & wfZoom) b.moveCStr(width - 5, w->isZoomed() ? unZoomIcon : zoomIcon, cFrame);
    }
    writeLine(0, 0, width, 1, b);

    frameLine(b, chars->middle, frameAttr, width);
    // One buffered row serves for the whole height between the top and bottom lines.
    writeLine(0, 1, width, size.y - 2, b);

    frameLine(b, chars->bottom, frameAttr, width);
    if ((state & sfActive) && (flags & wfGrow)) b.moveCStr(width - 2, dragIcon, cFrame);
    writeLine(0, size.y - 1, width, 1, b);
}

void TFrame::dragWindow(TEvent& event, std::uint8_t mode) {
    TWindow* w = window();
    // The window may move within its owner's extent; without an owner its own bounds are the
    // limit.
    TRect limits = w->owner ? w->owner->getExtent() : w->getBounds();
    TPoint minSize, maxSize;
    w->sizeLimits(minSize, maxSize);
    w->dragView(event, w->dragMode | mode, limits, minSize, maxSize);
    clearEvent(event);
}

void TFrame::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    TWindow* w = window();
    if (!w || event.what != evMouseDown) return;
    const TPoint m = makeLocal(event.mouse.where);
    const bool active = state & sfActive;
    auto onIcon = [](TPoint p, int x) { return p.y == 0 && p.x >= x && p.x < x + iconWidth; };
    if (m.y == 0) {
        if ((w->flags & wfClose) && active && onIcon(m, closeIconX)) {
            // The mouse is followed until release, and the command is posted only if it was let go
            // on the icon, so sliding off cancels the close.
            TPoint released = m;
            followMouse(event, [&](const TEvent& e) { released = makeLocal(e.mouse.where); });
            if (onIcon(released, closeIconX)) putEvent(TEvent::command(cmClose, w));
            clearEvent(event);
        } else if ((w->flags & wfZoom) && active &&
                   (onIcon(m, size.x - 5) || (event.mouse.eventFlags & meDoubleClick))) {
            // A double click anywhere on the top line zooms too. Both icon branches require an
            // active window, so a press on an inactive one's top line goes on to the move branch.
            putEvent(TEvent::command(cmZoom, w));
            clearEvent(event);
        } else if (w->flags & wfMove) {
            dragWindow(event, dmDragMove);
        }
    } else if (active && m.x >= size.x - 2 && m.y >= size.y - 1 && (w->flags & wfGrow)) {
        // The grip is the last two columns of the bottom row, the same cells that draw covers with
        // dragIcon.
        dragWindow(event, dmDragGrow);
    }
}

}  // namespace tv
