/*
 * Paints the dice result, building its rows afresh from result_ on each draw.
 */
#include "dice/ui/dicewininterior.h"

#include "common/broadcasts.h"
#include "dice/dicewindow.h"
#include "platform/tv/drawbuffer.h"

namespace dice {

TDICEWININTERIOR::TDICEWININTERIOR(const tv::TRect& bounds, const TDICERESULT& result)
    : tv::TRedrawView(bounds, common::CMSHOWDICE), result_(result) {}

void TDICEWININTERIOR::draw() {
    const std::uint8_t color = tv::lowAttr(getColor(1));
    const DICEWINROWTEXTS rows = DICEWINDOWROWS(result_);
    for (int y = 0; y < size.y; ++y) {
        tv::TDrawBuffer b;
        // Blanking the full width first removes what a longer earlier text left; lines past the
        // fifth row stay blank.
        b.moveChar(0, ' ', color, size.x);
        if (y < static_cast<int>(rows.size())) b.moveStr(0, rows[static_cast<std::size_t>(y)], color);
        writeLine(0, y, size.x, 1, b);
    }
}

}  // namespace dice
