/*
 * Paints the one or two fixed lines of each plain window. Every draw method here builds its text
 * from the referenced state or flag and hands it to drawPlacedTexts, which repaints the whole
 * view, so nothing of an earlier, longer text stays behind.
 */
#include "remote/ui/interiors.h"

#include <string>

#include "platform/tv/drawbuffer.h"

namespace remote {

namespace {

const std::string_view inputPrompt = "Input: ";
// The prompt starts in column 1; the cursor stands one column past the entry's end.
constexpr int inputCursorOffset = 9;

}  // namespace

// Pads on the left, then keeps the first two characters: 7 gives " 7", 12 stays "12" and 123 gives
// "12".
std::string segmentField(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
    return text.substr(0, 2);
}

void drawPlacedTexts(tv::TView& view, std::initializer_list<TPLACEDTEXT> texts) {
    const std::uint8_t color = tv::lowAttr(view.getColor(1));
    for (int y = 0; y < view.size.y; ++y) {
        tv::TDrawBuffer b;
        b.moveChar(0, ' ', color, view.size.x);
        for (const TPLACEDTEXT& t : texts)
            if (t.row == y) b.moveStr(t.column, t.text, color);
        view.writeLine(0, y, view.size.x, 1, b);
    }
}

TINWININTERIOR::TINWININTERIOR(const tv::TRect& bounds, const TREMOTESTATE& state)
    : TSTATEVIEW(bounds, CMCOMLINE, state) {
    showCursor();
}

void TINWININTERIOR::draw() {
    // This string owns the characters that the placed text only views, so it must live until the
    // drawing call returns.
    const std::string text = std::string(inputPrompt) + state_.REP;
    drawPlacedTexts(*this, {{0, 1, text}});
    // An entry of 3 characters fills columns 8 to 10 and puts the cursor in column 12.
    setCursor(static_cast<int>(state_.REP.size()) + inputCursorOffset, 0);
}

TSEGINTERIOR::TSEGINTERIOR(const tv::TRect& bounds, const TREMOTESTATE& state)
    : TSTATEVIEW(bounds, CMSEGUPDATE, state) {
    showCursor();
}

void TSEGINTERIOR::draw() {
    const std::string text = "Segment: " + segmentField(state_.SEGMEN) + "  Turn: " + segmentField(state_.TURN);
    drawPlacedTexts(*this, {{0, 1, text}});
}

TSTATUSINTERIOR::TSTATUSINTERIOR(const tv::TRect& bounds, const bool& commEnabled)
    : tv::TRedrawView(bounds, CMSTATUSUPDATE), commEnabled_(commEnabled) {
    showCursor();
}

void TSTATUSINTERIOR::draw() {
    drawPlacedTexts(*this, {{0, 1, commEnabled_ ? "Communcations Link: ON" : "Communcations Link: OFF"}});
}

void TTERMINTERIOR::draw() {
    drawPlacedTexts(*this, {{2, 0, "    Confidential     Confidential     Confidential"},
               {4, 0, "                No Message Chat Pending"}});
}

}  // namespace remote
