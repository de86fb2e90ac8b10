/*
 * Builds menu trees from nested calls: items are moved into a TMenu under shared ownership, which
 * a submenu item then holds. The views share these trees, so a change made through one pointer
 * shows in all.
 */
#include "platform/tv/menus.h"

#include <utility>

namespace tv {

TMenuItem menuItem(std::string name, Command command, KeyCode keyCode, std::uint16_t helpCtx,
                   std::string param) {
    TMenuItem item;
    item.name = std::move(name);
    item.command = command;
    item.keyCode = keyCode;
    item.helpCtx = helpCtx;
    item.param = std::move(param);
    return item;
}

// The empty name is what makes isLine() true.
TMenuItem menuLine() { return TMenuItem{}; }

TMenuItem subMenu(std::string name, std::uint16_t helpCtx, std::vector<TMenuItem> items,
                  KeyCode keyCode) {
    TMenuItem item;
    item.name = std::move(name);
    item.keyCode = keyCode;
    item.helpCtx = helpCtx;
    item.subMenu = makeMenu(std::move(items));
    return item;
}

TAttrPair menuItemColor(const TView& view, bool disabled, bool selected) {
    // The low byte picks the normal text's palette entry, the high byte the hot letter's; disabled
    // items use one entry for both.
    if (disabled) return view.getColor(selected ? 0x0505 : 0x0202);
    return view.getColor(selected ? 0x0604 : 0x0301);
}

std::shared_ptr<TMenu> makeMenu(std::vector<TMenuItem> items) {
    auto menu = std::make_shared<TMenu>();
    menu->items = std::move(items);
    return menu;
}

}  // namespace tv
