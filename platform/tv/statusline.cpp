/*
 * Shows the items that belong to the current help context and turns their keys and clicks into
 * commands. update picks up a changed context and findItems then selects the definition that
 * items() hands to drawing, hit testing and key lookup. drawSelect and itemMouseIsIn walk the
 * items with the same widths, so a click lands on the item seen there; a change to one must be
 * made in both.
 */
#include "platform/tv/statusline.h"

#include "platform/tv/menus.h"

namespace tv {

namespace {

// Normal, disabled, hot letter, selected, selected disabled, selected hot letter.
const TPalette cpStatusLine = "\x02\x03\x04\x05\x06\x07";
constexpr std::string_view hintSeparator = "\xB3 ";

}  // namespace

TStatusLine::TStatusLine(const TRect& bounds, std::vector<TStatusDef> aDefs)
    : TView(bounds), defs(std::move(aDefs)) {
    // Lets the line see keys before the focused view, so its bindings work wherever the focus is.
    options |= ofPreProcess;
    eventMask |= evBroadcast;
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    findItems();
}

const TPalette& TStatusLine::getPalette() const { return cpStatusLine; }

std::string TStatusLine::hint(std::uint16_t) { return {}; }

const std::vector<TStatusItem>& TStatusLine::items() const {
    // Gives the function something lasting to return by reference when no definition applies.
    static const std::vector<TStatusItem> none;
    return defIndex_ >= 0 ? defs[static_cast<std::size_t>(defIndex_)].items : none;
}

void TStatusLine::findItems() {
    defIndex_ = -1;
    for (std::size_t i = 0; i < defs.size(); ++i) {
        // The first match wins, so where ranges overlap the narrower definition has to come
        // earlier in defs.
        if (helpCtx >= defs[i].min && helpCtx <= defs[i].max) {
            defIndex_ = static_cast<int>(i);
            return;
        }
    }
}

void TStatusLine::update() {
    TView* top = topView();
    const std::uint16_t h = top ? top->getHelpCtx() : std::uint16_t(hcNoContext);
    if (h != helpCtx) {
        helpCtx = h;
        findItems();
        drawView();
    }
}

void TStatusLine::draw() { drawSelect(nullptr); }

void TStatusLine::drawSelect(const TStatusItem* selected) {
    const TAttrPair cNormal = getColor(0x0301);
    TDrawBuffer b;
    b.moveChar(0, ' ', lowAttr(cNormal), size.x);
    int i = 0;
    for (const TStatusItem& item : items()) {
        if (item.text.empty()) continue;
        const int l = cstrlen(item.text);
        if (i + l < size.x) {
            // Selection is compared by address, so selected must point into the current items(),
            // as the result of itemMouseIsIn does.
            const TAttrPair color =
                menuItemColor(*this, !commandEnabled(item.command), &item == selected);
            b.moveChar(i, ' ', lowAttr(color), 1);
            b.moveCStr(i + 1, item.text, color);
            b.moveChar(i + l + 1, ' ', lowAttr(color), 1);
        }
        // Also advanced for an item that did not fit. That puts i past the right edge, so no later
        // item or hint is drawn after the gap.
        i += l + 2;
    }
    // Asks for at least three free columns: two for the separator and one for the hint, so the
    // length passed to substr stays positive.
    if (i < size.x - 2) {
        const std::string text = hint(helpCtx);
        if (!text.empty()) {
            i += b.moveStr(i, hintSeparator, lowAttr(cNormal));
            b.moveStr(i, std::string_view(text).substr(0, static_cast<std::size_t>(size.x - i)),
                      lowAttr(cNormal));
        }
    }
    writeLine(0, 0, size.x, 1, b);
}

const TStatusItem* TStatusLine::itemMouseIsIn(TPoint mouse) const {
    if (mouse.y != 0) return nullptr;
    int i = 0;
    for (const TStatusItem& item : items()) {
        if (item.text.empty()) continue;
        const int k = i + cstrlen(item.text) + 2;
        if (mouse.x >= i && mouse.x < k) return &item;
        i = k;
    }
    return nullptr;
}

void TStatusLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown: {
        const TStatusItem* tracked = nullptr;
        followMouse(event, [&](const TEvent& e) {
            const TStatusItem* under = itemMouseIsIn(makeLocal(e.mouse.where));
            // Redraws only when the mouse enters another item or leaves them all; releasing it off
            // the items leaves tracked null and sends no command.
            if (under != tracked) drawSelect(tracked = under);
        });
        if (tracked && commandEnabled(tracked->command)) putEvent(TEvent::command(tracked->command));
        clearEvent(event);
        drawView();
        break;
    }
    case evKeyDown:
        for (const TStatusItem& item : items()) {
            if (item.keyCode != kbNoKey && event.keyDown.keyCode == item.keyCode &&
                commandEnabled(item.command)) {
                // The event is rewritten in place and not cleared, so it travels on to the other
                // views as a command. A disabled item leaves the key as it was.
                event.what = evCommand;
                event.message.command = item.command;
                event.message.infoPtr = nullptr;
                return;
            }
        }
        break;
    case evBroadcast:
        if (event.message.command == cmCommandSetChanged) drawView();
        break;
    default:
        break;
    }
}

// Only the first item takes room on the line. The others have no text, so drawing and hit testing
// skip them, and only the key loop in handleEvent finds them.
std::vector<TStatusItem> stdStatusKeys() {
    return {
        {"~Alt-X~ Exit", kbAltX, cmQuit},
        {"", kbF10, cmMenu},
        {"", kbAltF3, cmClose},
        {"", kbF5, cmZoom},
        {"", kbF6, cmNext},
        {"", kbShiftF6, cmPrev},
    };
}

}  // namespace tv
