/*
 * Runs menus as a modal loop shared by the bar and its boxes. handleEvent recognises what opens a
 * menu, openFrom puts that event back and starts the loop, and execute reads it first. An open
 * submenu is a nested run of the same loop, and a view that cannot use an event ends its run and
 * puts the event back for its parent. The chosen command travels outwards as the return value
 * until openFrom posts it. The highlight is current, -1 when there is none, and a height of 1
 * marks a bar.
 */
#include "platform/tv/menuview.h"

#include <cctype>

#include "platform/tv/group.h"
#include "platform/tv/menubox.h"

namespace tv {

namespace {

// Normal text, disabled text, hot letter, selected, selected disabled, selected hot letter.
const TPalette cpMenuView = "\x02\x03\x04\x05\x06\x07";

}  // namespace

// What one run of the menu loop carries between events.
struct TMenuView::Run {
    bool autoSelect = false;  // a bar item opens its submenu as soon as it is highlighted
    // Set once the mouse has been over an item; a later release away from the items then closes
    // the menu.
    bool mouseActive = false;
    Command result = 0;
};

TMenuView::TMenuView(const TRect& bounds, std::shared_ptr<TMenu> aMenu, TMenuView* parent)
    : TView(bounds), menu(std::move(aMenu)), parentMenu(parent) {
    eventMask |= evBroadcast;
}

const TPalette& TMenuView::getPalette() const { return cpMenuView; }

bool TMenuView::itemDisabled(const TMenuItem& item) const {
    // A submenu is judged by its own flag alone, as its command is 0 and means nothing.
    return item.disabled || (!item.isSubMenu() && !commandEnabled(item.command));
}

int TMenuView::findItem(char ch) const {
    // altCharOf gives 0 for a key that is no Alt key, so such keys match no item here.
    if (!menu || ch == 0) return -1;
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const TMenuItem& item = menu->items[i];
        if (!item.isLine() && !itemDisabled(item) && hotKeyOf(item.name) == up)
            return static_cast<int>(i);
    }
    return -1;
}

namespace {

// Searches depth first through closed submenus too and returns the first enabled match.
const TMenuItem* findHotKey(const TMenu& menu, KeyCode keyCode, const TMenuView& view) {
    for (const TMenuItem& item : menu.items) {
        if (item.isLine()) continue;
        if (item.isSubMenu()) {
            if (const TMenuItem* found = findHotKey(*item.subMenu, keyCode, view)) return found;
        } else if (item.keyCode != kbNoKey && item.keyCode == keyCode && !view.itemDisabled(item)) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace

const TMenuItem* TMenuView::hotKey(KeyCode keyCode) const {
    return menu && keyCode != kbNoKey ? findHotKey(*menu, keyCode, *this) : nullptr;
}

// The innermost highlighted item with a context wins, then those of the menus above, then the
// view's own.
std::uint16_t TMenuView::getHelpCtx() const {
    for (const TMenuView* c = this; c; c = c->parentMenu) {
        if (c->current < 0 || !c->menu) continue;
        const TMenuItem& item = c->menu->items[static_cast<std::size_t>(c->current)];
        if (!item.isLine() && item.helpCtx != hcNoContext) return item.helpCtx;
    }
    return helpCtx;
}

int TMenuView::firstSelectable() const {
    for (int i = 0; i < static_cast<int>(menu->items.size()); ++i)
        if (!menu->items[i].isLine()) return i;
    return -1;
}

int TMenuView::firstItem() const {
    const int n = static_cast<int>(menu->items.size());
    // The remembered index may be out of range or on a separator if the items have changed since.
    if (menu->deflt >= 0 && menu->deflt < n && !menu->items[menu->deflt].isLine())
        return menu->deflt;
    return firstSelectable();
}

TMenuView* TMenuView::topMenu() {
    TMenuView* p = this;
    while (p->parentMenu) p = p->parentMenu;
    return p;
}

void TMenuView::trackMouse(const TEvent& e, bool& mouseActive) {
    const TPoint m = makeLocal(e.mouse.where);
    for (int i = 0; i < static_cast<int>(menu->items.size()); ++i) {
        if (!menu->items[i].isLine() && getItemRect(i).contains(m)) {
            mouseActive = true;
            current = i;
            return;
        }
    }
    current = -1;
}

// Wraps round and skips separators. Adding n - 1 steps back without going negative: with 4 items,
// 0 becomes 3. At most n steps are made, so a menu of nothing but separators cannot loop for ever.
void TMenuView::trackKey(bool findNext) {
    if (current < 0) return;
    const int n = static_cast<int>(menu->items.size());
    for (int step = 0; step < n; ++step) {
        current = findNext ? (current + 1) % n : (current + n - 1) % n;
        if (!menu->items[current].isLine()) return;
    }
}

// True over the bar item this box hangs from, so pressing or releasing there does not count as
// leaving the box.
bool TMenuView::mouseInOwner(const TEvent& e) const {
    if (!parentMenu || parentMenu->size.y != 1 || parentMenu->current < 0) return false;
    return parentMenu->getItemRect(parentMenu->current).contains(parentMenu->makeLocal(e.mouse.where));
}

bool TMenuView::mouseInMenus(const TEvent& e) const {
    for (const TMenuView* p = parentMenu; p; p = p->parentMenu)
        if (p->mouseInView(e.mouse.where)) return true;
    return false;
}

TMenuView::Action TMenuView::keyAction(TEvent& e, Run& run) {
    const KeyCode key = e.keyDown.keyCode;
    const bool isBar = size.y == 1;
    switch (key) {
    case kbUp:
    case kbDown:
        if (!isBar)
            trackKey(key == kbDown);
        else if (key == kbDown)
            run.autoSelect = true;
        return Action::nothing;
    case kbLeft:
    case kbRight:
        if (!parentMenu) {
            trackKey(key == kbRight);
            return Action::nothing;
        }
        return Action::ret;  // the bar above moves to its neighbour
    case kbHome:
    case kbEnd:
        if (!isBar && current >= 0) {
            // From the first item, one step back wraps round to the last.
            current = firstSelectable();
            if (key == kbEnd) trackKey(false);
        }
        return Action::nothing;
    case kbEnter:
        if (isBar) run.autoSelect = true;
        return Action::select;
    case kbEsc:
        // Esc in a box under the bar closes the whole menu: the bar sees it next.
        if (!parentMenu || parentMenu->size.y != 1) clearEvent(e);
        return Action::ret;
    default:
        break;
    }
    // A plain letter is looked up in this menu, Alt+letter in the topmost one.
    TMenuView* target = this;
    char ch = altCharOf(key);
    if (ch == 0)
        ch = static_cast<char>(e.keyDown.charCode());
    else
        target = topMenu();
    const int p = target->findItem(ch);
    if (p < 0) {
        if (const TMenuItem* hot = topMenu()->hotKey(key)) {
            // Whether the command is enabled is checked by execute, which drops the result if not.
            run.result = hot->command;
            return Action::ret;
        }
        return Action::nothing;
    }
    if (target == this) {
        if (isBar) run.autoSelect = true;
        current = p;
        return Action::select;
    }
    // The letter belongs to another menu: this one closes and the key is put back for it. If it
    // names the submenu already open from there, nothing happens.
    if (parentMenu != target || parentMenu->current != p) return Action::ret;
    return Action::nothing;
}

Command TMenuView::execute() {
    if (!menu || !owner) return 0;
    Run run;
    int itemShown = -1;
    Action action;
    TEvent e;
    current = firstItem();
    do {
        action = Action::nothing;
        getEvent(e);
        switch (e.what) {
        case evMouseDown:
            if (mouseInView(e.mouse.where) || mouseInOwner(e)) {
                trackMouse(e, run.mouseActive);
                if (size.y == 1) run.autoSelect = true;
            } else {
                action = Action::ret;
            }
            break;
        case evMouseUp:
            trackMouse(e, run.mouseActive);
            // This is tested first because the bar item lies outside the box, where trackMouse has
            // just set current to -1.
            if (mouseInOwner(e))
                current = firstItem();
            else if (current >= 0)
                action = Action::select;
            else if (run.mouseActive || mouseInView(e.mouse.where))
                action = Action::ret;
            else
                current = firstItem();
            break;
        case evMouseMove:
            if (e.mouse.buttons) {
                trackMouse(e, run.mouseActive);
                if (!(mouseInView(e.mouse.where) || mouseInOwner(e)) && mouseInMenus(e))
                    action = Action::ret;
            }
            break;
        case evKeyDown:
            action = keyAction(e, run);
            break;
        case evCommand:
            if (e.message.command == cmMenu) {
                // The bar stays open with no submenu dropped; a box closes and passes the command
                // up.
                run.autoSelect = false;
                if (parentMenu) action = Action::ret;
            } else {
                action = Action::ret;
            }
            break;
        default:
            break;
        }

        if (itemShown != current) {
            itemShown = current;
            drawView();
        }

        // With autoSelect, merely moving the highlight opens a submenu, but a command still needs
        // a real select.
        const bool picking = action == Action::select || (action == Action::nothing && run.autoSelect);
        if (picking && current >= 0) {
            const TMenuItem& item = menu->items[static_cast<std::size_t>(current)];
            if (item.isSubMenu() && !item.disabled) {
                // The new box reads the press or drag first, so one movement can go from the bar
                // down to an item.
                if (e.what & (evMouseDown | evMouseMove)) putEvent(e);
                TRect r = getItemRect(current);
                // The item's rectangle is local and the box belongs to the owner, hence the
                // origin. For a bar at (0, 0) and an item spanning x 7 to 13, the box may use the
                // space from (6, 1) to the owner's far corner.
                r.a.x += origin.x;
                r.a.y = r.b.y + origin.y;
                r.b = owner->size;
                if (size.y == 1) --r.a.x;
                auto box = topMenu()->newSubView(r, item.subMenu, this);
                run.result = owner->execView(*box);
            } else if (action == Action::select && !item.isSubMenu() && !itemDisabled(item)) {
                run.result = item.command;
            }
        }

        // An enabled command ends this run, and clearing the event keeps it from being put back
        // below. A disabled one is reset to 0 and the loop goes on.
        if (run.result != 0 && commandEnabled(run.result)) {
            action = Action::ret;
            clearEvent(e);
        } else {
            run.result = 0;
        }
    } while (action != Action::ret);

    // A key or click meant for the menu above (or a command) is handed on.
    if (e.what != evNothing && (parentMenu || e.what == evCommand)) putEvent(e);
    if (current >= 0) {
        // Remembered as the item to highlight at the next opening.
        menu->deflt = current;
        current = -1;
        drawView();
    }
    return run.result;
}

std::unique_ptr<TMenuView> TMenuView::newSubView(const TRect& bounds, std::shared_ptr<TMenu> sub,
                                                 TMenuView* parent) {
    return std::make_unique<TMenuBox>(bounds, std::move(sub), parent);
}

void TMenuView::openFrom(TEvent& event) {
    // Put back before the loop starts, so that its first getEvent finds the click or key and acts
    // on it.
    putEvent(event);
    const Command chosen = owner ? owner->execView(*this) : 0;
    if (chosen != 0 && commandEnabled(chosen)) putEvent(TEvent::command(chosen));
    clearEvent(event);
}

void TMenuView::handleEvent(TEvent& event) {
    if (!menu || menu->items.empty()) return;
    switch (event.what) {
    case evMouseDown:
        openFrom(event);
        break;
    case evKeyDown:
        // An Alt letter of this menu opens it; failing that, a shortcut posts its command without
        // opening anything.
        if (findItem(altCharOf(event.keyDown.keyCode)) >= 0) {
            openFrom(event);
        } else if (const TMenuItem* p = hotKey(event.keyDown.keyCode)) {
            putEvent(TEvent::command(p->command));
            clearEvent(event);
        }
        break;
    case evCommand:
        if (event.message.command == cmMenu) openFrom(event);
        break;
    case evBroadcast:
        // Enabling or disabling commands changes which items are drawn grey.
        if (event.message.command == cmCommandSetChanged) drawView();
        break;
    default:
        break;
    }
}

}  // namespace tv
