#pragma once
// Menus as data: items with a name whose "~X~" marks the hot letter, a command, a key
// code that triggers the command even while the menu is closed, a help context and a
// key text shown at the right; separator lines; submenus. Built with the helpers below:
//
//   auto menu = makeMenu({
//       subMenu("~F~ile", hcFile, {
//           menuItem("~O~pen...", cmOpen, kbF3, hcOpen, "F3"),
//           menuLine(),
//           menuItem("~Q~uit", cmQuit, kbAltQ, hcQuit, "Alt-Q"),
//       }),
//   });
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/tv/commands.h"
#include "platform/tv/keys.h"
#include "platform/tv/view.h"

namespace tv {

struct TMenu;

struct TMenuItem {
    std::string name;         // empty: a separator line
    Command command = 0;      // 0 for a submenu
    bool disabled = false;    // disabled for good; disabled commands are greyed as well
    KeyCode keyCode = kbNoKey;
    std::uint16_t helpCtx = hcNoContext;
    std::string param;        // key text, right-aligned in a menu box
    std::shared_ptr<TMenu> subMenu;

    bool isLine() const { return name.empty(); }
    bool isSubMenu() const { return subMenu != nullptr; }
};

struct TMenu {
    std::vector<TMenuItem> items;
    int deflt = 0;  // the item highlighted when the menu opens (the last one chosen)
};

TMenuItem menuItem(std::string name, Command command, KeyCode keyCode = kbNoKey,
                   std::uint16_t helpCtx = hcNoContext, std::string param = {});
TMenuItem menuLine();
TMenuItem subMenu(std::string name, std::uint16_t helpCtx, std::vector<TMenuItem> items,
                  KeyCode keyCode = kbNoKey);
std::shared_ptr<TMenu> makeMenu(std::vector<TMenuItem> items);

// The colour pair (normal, hot letter) of an item of a menu or of the status line by its
// state, through the palette both share: normal, disabled, hot letter, selected, selected
// disabled, selected hot letter.
TAttrPair menuItemColor(const TView& view, bool disabled, bool selected);

}  // namespace tv
