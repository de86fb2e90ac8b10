/*
 * Draws the player list below a header that stays in place while the rows scroll. The window makes
 * the scroll bar first and passes it to the interior, which reads the shared state. Each draw
 * rebuilds the listing from the players, so a CMPLAYERSMOD broadcast needs to cause no more than a
 * redraw.
 */
#include "remote/ui/playerwindow.h"

#include <string>

#include "platform/tv/drawbuffer.h"
#include "platform/tv/scrollbar.h"
#include "remote/commands.h"

namespace remote {

namespace {

const std::string header = " Name ";
// The header row and the 20 listing rows, so that every row can be scrolled into view.
constexpr int scrollRows = static_cast<int>(MAXPLAYERS) + 1;

}  // namespace

TPLAYERINTERIOR::TPLAYERINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, TREMOTESTATE& state)
    : tv::TScroller(bounds, nullptr, vScrollBar), state_(state) {
    growMode = tv::gfGrowHiX | tv::gfGrowHiY;
    eventMask |= tv::evBroadcast;
    // The limit counts the header: in a view 11 rows high, delta.y reaches 21 - 11 = 10, and the
    // bottom line y = 10 then shows row 20, the last.
    setLimit(0, scrollRows);
}

void TPLAYERINTERIOR::handleEvent(tv::TEvent& event) {
    tv::TScroller::handleEvent(event);
    if (event.what == tv::evBroadcast && event.message.command == CMPLAYERSMOD) {
        drawView();
        // Clearing ends the broadcast here; views that would get it later no longer see it.
        clearEvent(event);
    }
}

void TPLAYERINTERIOR::draw() {
    PRINTALL(state_.PLAYERS, state_.ACTIVEPLAYERS, state_.LINE);
    const std::uint8_t color = tv::lowAttr(getColor(1));
    tv::TDrawBuffer top;
    top.moveChar(0, ' ', color, size.x);
    top.moveStr(0, header.substr(0, static_cast<std::size_t>(size.x)), color);
    writeLine(0, 0, size.x, 1, top);
    for (int y = 1; y < size.y; ++y) {
        tv::TDrawBuffer b;
        b.moveChar(0, ' ', color, size.x);
        const int i = delta.y + y;
        if (i < state_.LINE) {
            const std::string& row = state_.ACTIVEPLAYERS[static_cast<std::size_t>(i - 1)];
            // substr throws when its start lies beyond the text, so a row shorter than the offset
            // is left blank.
            if (static_cast<std::size_t>(delta.x) < row.size())
                b.moveStr(0, std::string_view(row).substr(static_cast<std::size_t>(delta.x), static_cast<std::size_t>(size.x)), color);
        }
        writeLine(0, y, size.x, 1, b);
    }
}

TPLAYERWINDOW::TPLAYERWINDOW(const tv::TRect& bounds, TREMOTESTATE& state)
    : common::TFIXEDWINDOW(bounds, "Players") {
    MAKEINTERIOR(state);
}

void TPLAYERWINDOW::MAKEINTERIOR(TREMOTESTATE& state) {
    tv::TScrollBar* bar = tv::standardScrollBar(*this, tv::sbVertical | tv::sbHandleKeyboard);
    insert(std::make_unique<TPLAYERINTERIOR>(interiorBounds(), bar, state));
}

}  // namespace remote
