/*
 * Fills the desktop with a pattern and reorders the windows above it; the background goes in
 * first, and its pointer marks how far back a window may go.
 */
#include "platform/tv/desktop.h"

#include <memory>

namespace tv {

namespace {

const TPalette cpBackground = "\x01";

}  // namespace

TBackground::TBackground(const TRect& bounds, std::uint8_t aPattern)
    : TView(bounds), pattern(aPattern) {
    growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::draw() {
    TDrawBuffer b;
    b.moveChar(0, pattern, lowAttr(getColor(1)), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

const TPalette& TBackground::getPalette() const { return cpBackground; }

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    background = insert(std::make_unique<TBackground>(getExtent(), defaultBkgrnd));
}

void TDeskTop::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmNext:
        if (valid(cmReleasedFocus)) selectNext(false);
        break;
    case cmPrev:
        // Placing the window directly in front of the background makes it the rearmost one while
        // the pattern stays behind it.
        if (valid(cmReleasedFocus) && current) current->putInFrontOf(background);
        break;
    default:
        return;
    }
    // Reached even when valid refuses the change, so the command is used up either way.
    clearEvent(event);
}

}  // namespace tv
