#include "remote/ui/interiors.h"

#include <string>

#include "platform/tv/drawbuffer.h"

namespace remote {

// 7 gives " 7" and 12 stays "12"; a longer number keeps its first two characters, so 123 shows as
// "12".
std::string segmentField(int value) {
    std::string text = std::to_string(value);
    if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
    return text.substr(0, 2);
}

// Every row is written once, blanks and texts together, so old contents never remain. Where two
// texts overlap, the later one in the list wins; a row outside the view is skipped.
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

void TTERMINTERIOR::draw() {
    drawPlacedTexts(*this, {{2, 0, "    Confidential     Confidential     Confidential"},
               {4, 0, "                No Message Chat Pending"}});
}

}  // namespace remote
