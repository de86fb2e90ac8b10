#include "tracker/ui/plainviews.h"

#include <cstdio>
#include <string>

#include "dice/dicewindow.h"

namespace tracker {

namespace {

const std::string_view inputPrompt = "Input: ";
// The prompt starts in column 1; the cursor stands one column past the entry's end.
constexpr int inputCursorOffset = 9;

}  // namespace

TPLAINVIEW::TPLAINVIEW(const tv::TRect& bounds, Command redrawCommand, const TTRACKERSTATE& state)
    : tv::TView(bounds), state_(state), redrawCommand_(redrawCommand) {
    eventMask |= tv::evBroadcast;
}

void TPLAINVIEW::handleEvent(tv::TEvent& event) {
    tv::TView::handleEvent(event);
    if (event.what == tv::evBroadcast && event.message.command == redrawCommand_) {
        drawView();
        clearEvent(event);
    }
}

void TPLAINVIEW::drawTextLine(std::string_view text) {
    const std::uint8_t color = tv::lowAttr(getColor(1));
    tv::TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    b.moveStr(1, text, color);
    writeLine(0, 0, size.x, 1, b);
    tv::TDrawBuffer blank;
    blank.moveChar(0, ' ', color, size.x);
    if (size.y > 1) writeLine(0, 1, size.x, size.y - 1, blank);
}

TINWININTERIOR::TINWININTERIOR(const tv::TRect& bounds, const TTRACKERSTATE& state)
    : TPLAINVIEW(bounds, CMCOMLINE, state) {
    // Selectable, so that it is the focused view of its window and the view layer shows
    // its cursor whenever the window has the focus.
    options |= tv::ofSelectable;
    showCursor();
}

void TINWININTERIOR::draw() {
    drawTextLine(std::string(inputPrompt) + state_.REP);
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

TDICEWININTERIOR::TDICEWININTERIOR(const tv::TRect& bounds, const TTRACKERSTATE& state)
    : TPLAINVIEW(bounds, CMSHOWDICE, state) {}

void TDICEWININTERIOR::draw() {
    const std::uint8_t color = tv::lowAttr(getColor(1));
    const dice::DICEWINROWTEXTS rows = dice::DICEWINDOWROWS(state_.DICERESULT);
    for (int y = 0; y < size.y; ++y) {
        tv::TDrawBuffer b;
        b.moveChar(0, ' ', color, size.x);
        if (y < static_cast<int>(rows.size())) b.moveStr(0, rows[static_cast<std::size_t>(y)], color);
        writeLine(0, y, size.x, 1, b);
    }
}

}  // namespace tracker
