/*
 * Draws the scrolling lists and answers the broadcasts that refresh them. A draw has the derived
 * class rebuild its rows in the shared tracker state, then reads the header, row texts, end of
 * list and cursor row back through virtual methods, so layout and colour are decided in the base
 * class. A derived class mainly supplies the state array it shows and the broadcast that redraws
 * it. The acting list also handles a broadcast that scrolls it after its cursor.
 */
#include "tracker/ui/listinteriors.h"

#include "tracker/rows.h"

namespace tracker {

namespace {

constexpr int scrollerNormal = 1;
constexpr int scrollerHighlight = 2;
// The Holding list scrolls over 20 rows, though its array holds more.
constexpr int holdingScrollRows = 20;

// Characters from column offset of text, at most width of them.
std::string_view visiblePart(std::string_view text, int offset, int width) {
    // substr throws when the offset lies past the end, and a negative width would become a huge
    // unsigned count, so both cases give an empty view. With offset 2 and width 3, "ABCDEF" gives
    // "CDE".
    if (offset >= static_cast<int>(text.size()) || width <= 0) return {};
    return text.substr(static_cast<std::size_t>(offset), static_cast<std::size_t>(width));
}

}  // namespace

TLISTINTERIOR::TLISTINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, int rows,
                             Command redrawCommand, TTRACKERSTATE& state)
    : tv::TScroller(bounds, nullptr, vScrollBar), state_(state), redrawCommand_(redrawCommand) {
    setLimit(0, rows);
}

void TLISTINTERIOR::draw() {
    // Must come first: the row texts and the end of the list read below depend on what this leaves
    // in the state.
    rebuildRows();
    const std::uint8_t normal = tv::lowAttr(getColor(scrollerNormal));
    const std::uint8_t highlight = tv::lowAttr(getColor(scrollerHighlight));

    tv::TDrawBuffer b;
    b.moveChar(0, ' ', normal, size.x);
    b.moveStr(0, visiblePart(header(), 0, size.x), normal);
    writeLine(0, 0, size.x, 1, b);

    for (int r = 1; r < size.y; ++r) {
        const int n = delta.y + r;
        const std::uint8_t color = n == cursorRow() ? highlight : normal;
        tv::TDrawBuffer line;
        line.moveChar(0, ' ', color, size.x);
        // Rows from nextFreeRow() on keep just the blank fill, so text from a longer list is
        // wiped.
        if (n < nextFreeRow()) line.moveStr(0, visiblePart(rowText(n), delta.x, size.x), color);
        writeLine(0, r, size.x, 1, line);
    }
}

void TLISTINTERIOR::handleEvent(tv::TEvent& event) {
    tv::TScroller::handleEvent(event);
    // Tested after the base class has run, so an event it has already cleared no longer matches.
    if (event.what == tv::evBroadcast && event.message.command == redrawCommand_) {
        drawView();
        clearEvent(event);
    }
}

TACTINGINTERIOR::TACTINGINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, TTRACKERSTATE& state)
    : TLISTINTERIOR(bounds, vScrollBar, static_cast<int>(CHARLISTROWS), CMACTINGMOD, state) {}

void TACTINGINTERIOR::handleEvent(tv::TEvent& event) {
    TLISTINTERIOR::handleEvent(event);
    // Only the broadcast form scrolls; CMHOLD sent as a command holds the character under the
    // cursor (TCHARLISTWINDOW::cursorCommand).
    if (event.what == tv::evBroadcast && event.message.command == CMHOLD) {
        // One broadcast scrolls by one row at most. With delta.y 0 and ACTSEL 18, 0 + 17 < 18
        // moves delta.y to 1, so row 18 becomes the last of the 17 shown. With delta.y 5 and
        // ACTSEL 5, 6 > 5 moves it back to 4, so row 5 comes first.
        if (delta.y + VISIBLEROWS < state_.ACTSEL) scrollTo(delta.x, delta.y + 1);
        if (delta.y + 1 > state_.ACTSEL) scrollTo(delta.x, delta.y - 1);
        clearEvent(event);
    }
}

void TACTINGINTERIOR::rebuildRows() { PRINTACTING(state_); }
std::string TACTINGINTERIOR::rowText(int n) const { return rowAt(state_.ACTIVECHARS, n); }

TALLINTERIOR::TALLINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, TTRACKERSTATE& state)
    : TLISTINTERIOR(bounds, vScrollBar, static_cast<int>(CHARLISTROWS), CMALLMOD, state) {}

void TALLINTERIOR::rebuildRows() { PRINTALLCHARS(state_); }
std::string TALLINTERIOR::rowText(int n) const { return rowAt(state_.ALLCHARS, n); }

THOLDINGINTERIOR::THOLDINGINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, TTRACKERSTATE& state)
    : TLISTINTERIOR(bounds, vScrollBar, holdingScrollRows, CMHOLDINGMOD, state) {}

void THOLDINGINTERIOR::rebuildRows() { PRINTHOLDING(state_); }
std::string THOLDINGINTERIOR::rowText(int n) const { return rowAt(state_.HOLDCHARS, n).NAMEPART; }

TPLAYERINTERIOR::TPLAYERINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, TTRACKERSTATE& state)
    : TLISTINTERIOR(bounds, vScrollBar, static_cast<int>(PLAYERLISTROWS), CMPLAYERSUPDATE, state) {}

void TPLAYERINTERIOR::rebuildRows() { PRINTALL(state_); }
std::string TPLAYERINTERIOR::rowText(int n) const { return rowAt(state_.ACTIVEPLAYERS, n); }

}  // namespace tracker
