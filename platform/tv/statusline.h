#pragma once
// TStatusLine: the bottom line. Each definition covers a range of help contexts and
// lists items: an item with text ("~F1~ Help") is shown and can be clicked; an item
// without text is only a key binding. A key or click on an enabled item becomes its
// command; items whose command is disabled are greyed and do nothing.
#include <string>
#include <vector>

#include "platform/tv/view.h"

namespace tv {

struct TStatusItem {
    std::string text;  // empty: a key binding that is not shown
    KeyCode keyCode = kbNoKey;
    Command command = 0;
};

struct TStatusDef {
    std::uint16_t min = 0;
    std::uint16_t max = 0xFFFF;
    std::vector<TStatusItem> items;
};

class TStatusLine : public TView {
public:
    TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);

    void draw() override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;
    // A text shown after the items for the given help context; none by default.
    virtual std::string hint(std::uint16_t aHelpCtx);
    // Follows the help context of the modal view, redrawing when it changed.
    void update();
    // The items of the definition in force (none when no definition covers the context).
    const std::vector<TStatusItem>& items() const;

    std::vector<TStatusDef> defs;

private:
    void findItems();
    void drawSelect(const TStatusItem* selected);
    const TStatusItem* itemMouseIsIn(TPoint mouse) const;

    int defIndex_ = -1;
};

// The usual bindings of a program without its own: Alt+X quits, F10 opens the menu,
// Alt+F3 closes, F5 zooms, F6 and Shift+F6 move between windows.
std::vector<TStatusItem> stdStatusKeys();

}  // namespace tv
