/*
 * Lays the top-level items out in a row and leaves the menu loop to TMenuView. Drawing and
 * getItemRect advance by the same widths, which must stay equal for clicks to hit the item seen.
 */
#include "platform/tv/menubar.h"

namespace tv {

TMenuBar::TMenuBar(const TRect& bounds, std::shared_ptr<TMenu> aMenu)
    : TMenuView(bounds, std::move(aMenu)) {
    growMode = gfGrowHiX;
    options |= ofPreProcess;
}

void TMenuBar::draw() {
    TDrawBuffer b;
    b.moveChar(0, ' ', lowAttr(getColor(0x0301)), size.x);
    if (menu) {
        int x = 1;
        for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
            const TMenuItem& item = menu->items[static_cast<std::size_t>(i)];
            if (item.isLine()) continue;
            const int l = cstrlen(item.name);
            // An item that does not fit is skipped, but x still advances.
            if (x + l < size.x) {
                const TAttrPair color = menuItemColor(*this, itemDisabled(item), i == current);
                b.moveChar(x, ' ', lowAttr(color), 1);
                b.moveCStr(x + 1, item.name, color);
                b.moveChar(x + l + 1, ' ', lowAttr(color), 1);
            }
            x += l + 2;
        }
    }
    writeLine(0, 0, size.x, 1, b);
}

void TMenuBar::handleEvent(TEvent& event) {
    TMenuView::handleEvent(event);
    if (event.what == evKeyDown && event.keyDown.keyCode == kbF10 && menu && !menu->items.empty()) {
        // As cmMenu, the event that openFrom puts back makes the loop highlight an item without
        // dropping its submenu.
        event.what = evCommand;
        event.message.command = cmMenu;
        openFrom(event);
    }
}

TRect TMenuBar::getItemRect(int i) const {
    // The first item starts at x 1; a name of length 4 takes 6 columns, so it spans 1 to 7 and the
    // next starts at 7. Separators get an empty rectangle.
    TRect r(1, 0, 1, 1);
    for (int k = 0; k <= i && k < static_cast<int>(menu->items.size()); ++k) {
        r.a.x = r.b.x;
        const TMenuItem& item = menu->items[static_cast<std::size_t>(k)];
        if (!item.isLine()) r.b.x += cstrlen(item.name) + 2;
    }
    return r;
}

}  // namespace tv
