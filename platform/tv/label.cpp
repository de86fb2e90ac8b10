/*
 * Draws a one-line caption and hands the focus to its linked control on a click or a hot key. As
 * it takes part in the passes before and after the focused view, it sees keys that view would
 * otherwise keep or has left over. Focus broadcasts make it redraw in the colours for its link's
 * state.
 */
#include "platform/tv/label.h"

#include "platform/tv/group.h"
#include "platform/tv/hotkey.h"

namespace tv {

namespace {

// Text normal and selected, shortcut normal and selected.
const TPalette cpLabel = "\x07\x08\x09\x09";

}  // namespace

TLabel::TLabel(const TRect& bounds, std::string aText, TView* aLink)
    : TStaticText(bounds, std::move(aText)), link(aLink) {
    options |= ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
}

const TPalette& TLabel::getPalette() const { return cpLabel; }

void TLabel::draw() {
    const TAttrPair color = light ? getColor(0x0402) : getColor(0x0301);
    TDrawBuffer b;
    b.moveChar(0, ' ', lowAttr(color), size.x);
    b.moveCStr(1, text, color);
    writeLine(0, 0, size.x, 1, b);
}

void TLabel::focusLink(TEvent& event) {
    if (link && (link->options & ofSelectable)) link->focus();
    clearEvent(event);
}

void TLabel::handleEvent(TEvent& event) {
    TStaticText::handleEvent(event);
    if (event.what == evMouseDown) {
        focusLink(event);
    } else if (event.what == evKeyDown) {
        if (isHotKey(event, hotKeyOf(text), owner && owner->phase == phPostProcess))
            focusLink(event);
    } else if (event.what == evBroadcast && link &&
               (event.message.command == cmReceivedFocus ||
                event.message.command == cmReleasedFocus)) {
        // The link's own state decides, not the command, so broadcasts about other views leave the
        // highlight right.
        light = (link->state & sfFocused) != 0;
        drawView();
    }
}

}  // namespace tv
