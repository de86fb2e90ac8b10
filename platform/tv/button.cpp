/*
 * Draws a push button and turns clicks, keys and broadcasts into calls of press(). handleEvent
 * drops clicks outside the face, lets TView handle the event and then acts on what is left. State
 * changes pass through setState, which redraws, follows the program's command set and moves the
 * default role between buttons by broadcasts to the owner; amDefault records whether this button
 * holds it.
 */
#include "platform/tv/button.h"

#include <algorithm>
#include "platform/tv/group.h"
#include "platform/tv/hotkey.h"

namespace tv {

namespace {

// Text normal, default, selected and disabled; shortcut normal, default and selected;
// shadow.
const TPalette cpButton = "\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F";

// The shadow's right edge on the first rows, on the other rows, and its bottom row.
constexpr std::uint8_t shadowTop = 0xDC;
constexpr std::uint8_t shadowSide = 0xDB;
constexpr std::uint8_t shadowBottom = 0xDF;

}  // namespace

TButton::TButton(const TRect& bounds, std::string aTitle, Command aCommand, std::uint8_t aFlags)
    : TView(bounds),
      title(std::move(aTitle)),
      command(aCommand),
      flags(aFlags),
      amDefault((aFlags & bfDefault) != 0) {
    // Pre- and post-processing let the button see keys while another view has the focus, which its
    // hot key needs.
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
    if (!commandEnabled(command)) state |= sfDisabled;
}

const TPalette& TButton::getPalette() const { return cpButton; }

void TButton::draw() { drawState(false); }

void TButton::drawState(bool down) {
    // A pair holds two palette positions: the low byte for plain text, the high byte for the
    // letter between tildes. 0x0501 is normal text (1) with the normal shortcut (5); 0x0404 gives
    // a disabled title one colour throughout.
    TAttrPair cButton = getColor(0x0501);
    if (state & sfDisabled)
        cButton = getColor(0x0404);
    else if (state & sfActive) {
        if (state & sfSelected)
            cButton = getColor(0x0703);
        else if (amDefault)
            cButton = getColor(0x0602);
    }
    const std::uint8_t cShadow = lowAttr(getColor(8));
    const int s = size.x - 1;
    const int titleRow = size.y / 2 - 1;
    TDrawBuffer b;
    for (int y = 0; y <= size.y - 2; ++y) {
        b.moveChar(0, ' ', lowAttr(cButton), size.x);
        b.putAttribute(0, cShadow);
        int face = 1;
        if (down) {
            b.putAttribute(1, cShadow);
            face = 2;
        } else {
            b.putAttribute(s, cShadow);
            b.putChar(s, y == 0 ? shadowTop : shadowSide);
        }
        if (y == titleRow && !title.empty()) {
            // With size.x 10 and a cstrlen of 2, s is 9 and l is (9 - 2 - 1) / 2 = 3, so a raised
            // title starts at column 4 and a pushed one at 5.
            const int l = (flags & bfLeftJust) ? 1 : std::max(1, (s - cstrlen(title) - 1) / 2);
            b.moveCStr(face + l, title, cButton);
        }
        writeLine(0, y, size.x, 1, b);
    }
    b.moveChar(0, ' ', cShadow, 2);
    b.moveChar(2, down ? ' ' : shadowBottom, cShadow, s - 1);
    writeLine(0, size.y - 1, size.x, 1, b);
}

void TButton::handleEvent(TEvent& event) {
    // The face: the button less its shadow column and row.
    TRect face = getExtent();
    ++face.a.x;
    --face.b.x;
    --face.b.y;
    if (event.what == evMouseDown && !face.contains(makeLocal(event.mouse.where))) {
        clearEvent(event);
        return;
    }
    TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown: {
        if (!(state & sfDisabled)) {
            ++face.b.x;  // pushed in, the face moves one column right
            bool down = false;
            // Redraws only when the pointer crosses the edge of the face. down ends as the last
            // known position, so dragging off the button before letting go cancels the press.
            followMouse(event, [&](const TEvent& e) {
                const bool inside = face.contains(makeLocal(e.mouse.where));
                if (down != inside) {
                    down = inside;
                    drawState(down);
                }
            });
            if (down) {
                drawState(false);
                press();
            }
        }
        clearEvent(event);
        break;
    }
    case evKeyDown:
        if (isHotKey(event, hotKeyOf(title), owner && owner->phase == phPostProcess) ||
            ((state & sfFocused) && event.keyDown.charCode() == ' ')) {
            // A disabled button still consumes its keys, whereas it leaves cmDefault for others.
            if (!(state & sfDisabled)) press();
            clearEvent(event);
        }
        break;
    case evBroadcast:
        switch (event.message.command) {
        case cmDefault:
            if (amDefault && !(state & sfDisabled)) {
                press();
                clearEvent(event);
            }
            break;
        case cmGrabDefault:
        case cmReleaseDefault:
            if (flags & bfDefault) {
                // A focused normal button has taken the role or given it back; the bfDefault
                // button does the opposite.
                amDefault = event.message.command == cmReleaseDefault;
                drawView();
            }
            break;
        case cmCommandSetChanged:
            followCommandSet();
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

void TButton::followCommandSet() {
    const bool disabled = !commandEnabled(command);
    if (disabled == ((state & sfDisabled) != 0)) return;
    setState(sfDisabled, disabled);
    drawView();
}

void TButton::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // Built before it joined a program, the button learns the program's commands when
    // it first reaches the screen.
    if ((aState & sfExposed) && enable) followCommandSet();
    if (aState & (sfSelected | sfActive)) drawView();
    if (aState & sfFocused) makeDefault(enable);
}

void TButton::makeDefault(bool enable) {
    // A bfDefault button gets its role from the broadcasts, so its own focus changes nothing.
    // Normal buttons ignore those broadcasts, their own included, and so set amDefault here.
    if (flags & bfDefault) return;
    message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault = enable;
    drawView();
}

void TButton::press() {
    // Histories are recorded first, before the command can have any effect on the dialog.
    message(owner, evBroadcast, cmRecordHistory);
    if (flags & bfBroadcast)
        message(owner, evBroadcast, command, this);
    else
        putEvent(TEvent::command(command, this));
}

}  // namespace tv
