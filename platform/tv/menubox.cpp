/*
 * Sizes a drop-down box from its items and draws it row by row, one row for each item between two
 * frame rows. The size is fixed at construction, so items added later would not fit. Input is
 * handled by the loop in TMenuView, which finds items through getItemRect.
 */
#include "platform/tv/menubox.h"

#include <algorithm>

namespace tv {

namespace {

// Each frame row: a blank, the left edge, the filler, the right edge, a blank.
constexpr std::string_view frameChars =
    " \xDA\xC4\xBF  \xC0\xC4\xD9  \xB3 \xB3  \xC3\xC4\xB4 ";
// Offsets into frameChars, where a row takes five characters.
constexpr int topRow = 0, bottomRow = 5, itemRow = 10, lineRow = 15;
constexpr std::uint8_t subMenuArrow = 0x10;

// A name of length 4 with the key text "F3" needs 4 + 6 + 2 + 2 = 14 columns. If the box does not
// fit from the top-left corner, it is set against the right or bottom edge, on either axis by
// itself.
TRect boxRect(const TRect& bounds, const TMenu* menu) {
    int w = 10;
    int h = 2;
    if (menu) {
        for (const TMenuItem& item : menu->items) {
            if (!item.isLine()) {
                int l = cstrlen(item.name) + 6;
                if (item.isSubMenu())
                    l += 3;
                else if (!item.param.empty())
                    l += cstrlen(item.param) + 2;
                w = std::max(l, w);
            }
            ++h;
        }
    }
    TRect r = bounds;
    if (r.a.x + w < r.b.x) r.b.x = r.a.x + w; else r.a.x = r.b.x - w;
    if (r.a.y + h < r.b.y) r.b.y = r.a.y + h; else r.a.y = r.b.y - h;
    return r;
}

}  // namespace

// aMenu is copied, not moved, because boxRect reads it in the same argument list and the order of
// evaluation is not fixed.
TMenuBox::TMenuBox(const TRect& bounds, std::shared_ptr<TMenu> aMenu, TMenuView* parent)
    : TMenuView(boxRect(bounds, aMenu.get()), aMenu, parent) {
    state |= sfShadow;
    options |= ofPreProcess;
}

void TMenuBox::draw() {
    const std::uint8_t frameColor = lowAttr(getColor(0x0301));
    TDrawBuffer b;
    auto frameLine = [&](int n, std::uint8_t fill) {
        b.moveBuf(0, frameChars.substr(static_cast<std::size_t>(n), 2), frameColor, 2);
        b.moveChar(2, static_cast<std::uint8_t>(frameChars[static_cast<std::size_t>(n) + 2]), fill,
                   size.x - 4);
        b.moveBuf(size.x - 2, frameChars.substr(static_cast<std::size_t>(n) + 3, 2), frameColor, 2);
    };
    int y = 0;
    frameLine(topRow, frameColor);
    writeLine(0, y++, size.x, 1, b);
    if (menu) {
        for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
            const TMenuItem& item = menu->items[static_cast<std::size_t>(i)];
            if (item.isLine()) {
                frameLine(lineRow, frameColor);
            } else {
                const TAttrPair color = menuItemColor(*this, itemDisabled(item), i == current);
                frameLine(itemRow, lowAttr(color));
                b.moveCStr(3, item.name, color);
                if (item.isSubMenu())
                    b.putChar(size.x - 4, subMenuArrow);
                else if (!item.param.empty())
                    b.moveStr(size.x - 3 - static_cast<int>(item.param.size()), item.param,
                              lowAttr(color));
            }
            writeLine(0, y++, size.x, 1, b);
        }
    }
    frameLine(bottomRow, frameColor);
    writeLine(0, y, size.x, 1, b);
}

TRect TMenuBox::getItemRect(int i) const {
    // Row 0 is the frame, and separators take a row too, so index and row differ by one.
    const int y = i + 1;
    return TRect(2, y, size.x - 2, y + 1);
}

}  // namespace tv
