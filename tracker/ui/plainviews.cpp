/*
 * Formats parts of the tracker state as one line of text per view. Each constructor hands the base
 * class the broadcast that triggers its redraw, and each draw reads the state afresh, so a sender
 * must change the state before it broadcasts.
 */
#include "tracker/ui/plainviews.h"

#include <cstdio>
#include <string>

namespace tracker {

namespace {

const std::string_view inputPrompt = "Input: ";
// The prompt starts in column 1; the cursor stands one column past the entry's end.
constexpr int inputCursorOffset = 9;

}  // namespace

TPLAINVIEW::TPLAINVIEW(const tv::TRect& bounds, Command redrawCommand, const TTRACKERSTATE& state)
    : tv::TRedrawView(bounds, redrawCommand), state_(state) {}

void TPLAINVIEW::drawTextLine(std::string_view text) {
    const std::uint8_t color = tv::lowAttr(getColor(1));
    tv::TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    b.moveStr(1, text, color);
    writeLine(0, 0, size.x, 1, b);
    tv::TDrawBuffer blank;
    blank.moveChar(0, ' ', color, size.x);
    // A view one row high has nothing below the text to clear.
    if (size.y > 1) writeLine(0, 1, size.x, size.y - 1, blank);
}

TINWININTERIOR::TINWININTERIOR(const tv::TRect& bounds, const TTRACKERSTATE& state)
    : TPLAINVIEW(bounds, CMCOMLINE, state) {
    showCursor();
}

void TINWININTERIOR::draw() {
    drawTextLine(std::string(inputPrompt) + state_.REP);
    // With REP "12" the prompt fills columns 1 to 7 and the entry 8 and 9; the cursor goes to 2 +
    // 9 = 11, leaving column 10 blank.
    setCursor(static_cast<int>(state_.REP.size()) + inputCursorOffset, 0);
}

TSEGINTERIOR::TSEGINTERIOR(const tv::TRect& bounds, const TTRACKERSTATE& state)
    : TPLAINVIEW(bounds, CMSEGUPDATE, state) {}

void TSEGINTERIOR::draw() {
    char text[40];
    std::snprintf(text, sizeof text, "Segment: %2d  Turn: %2d", state_.SEGMEN, state_.TURN);
    drawTextLine(text);
}

TSTATUSINTERIOR::TSTATUSINTERIOR(const tv::TRect& bounds, const TTRACKERSTATE& state)
    : TPLAINVIEW(bounds, CMSTATUSUPDATE, state) {}

void TSTATUSINTERIOR::draw() {
    drawTextLine(state_.COMMENABLED ? "Communications Link: ON" : "Communications Link: OFF");
}

}  // namespace tracker
