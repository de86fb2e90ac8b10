#pragma once
// TMenuView: what the menu bar and the menu boxes share. While closed, the menu turns
// its items' key codes into commands and opens on its hot letters, a click or cmMenu;
// open, execute() runs the menu's own loop over the keys and the mouse, opening
// submenu boxes modally, and returns the chosen command (0: none).
#include <memory>

#include "platform/tv/menus.h"
#include "platform/tv/view.h"

namespace tv {

class TMenuView : public TView {
public:
    // The menu is shared with the submenu boxes opened from it.
    TMenuView(const TRect& bounds, std::shared_ptr<TMenu> menu, TMenuView* parentMenu = nullptr);

    Command execute() override;
    void handleEvent(TEvent& event) override;
    // The help context of the highlighted item, or of the parent menus' highlighted items.
    std::uint16_t getHelpCtx() const override;
    const TPalette& getPalette() const override;

    // Where item i lies, in this view's coordinates.
    virtual TRect getItemRect(int i) const = 0;
    // The index of the enabled item with hot letter ch (any case), or -1.
    int findItem(char ch) const;
    // The enabled command item with this key code, searched through the submenus.
    const TMenuItem* hotKey(KeyCode keyCode) const;
    // Disabled for good or because its command is disabled.
    bool itemDisabled(const TMenuItem& item) const;

    std::shared_ptr<TMenu> menu;
    TMenuView* parentMenu;
    int current = -1;  // the highlighted item while the menu runs

protected:
    virtual std::unique_ptr<TMenuView> newSubView(const TRect& bounds, std::shared_ptr<TMenu> sub,
                                                  TMenuView* parent);
    // Opens the menu from a key, click or cmMenu and posts the command chosen.
    void openFrom(TEvent& event);

private:
    enum class Action { nothing, select, ret };
    struct Run;
    void trackMouse(const TEvent& e, bool& mouseActive);
    void trackKey(bool findNext);
    bool mouseInOwner(const TEvent& e) const;
    bool mouseInMenus(const TEvent& e) const;
    TMenuView* topMenu();
    Action keyAction(TEvent& e, Run& run);
    // The item highlighted on opening: the default one, else the first that is not a line.
    int firstItem() const;
    int firstSelectable() const;
};

}  // namespace tv
