#pragma once
// TListViewer: a list of range items in numCols columns, drawn by getText, with one
// focused item. Up/Down, PgUp/PgDn (a page), Home/End (first and last item; also
// Ctrl+PgUp/Ctrl+PgDn) and, with several columns, Left/Right move the focus; a click
// focuses the item under the mouse; a double click or Space selects the focused item,
// which is broadcast to the owner as cmListItemSelected (infoPtr: the list). A linked
// vertical scroll bar follows the focused item and moves it; a horizontal one scrolls
// the texts sideways.
#include <string>

#include "platform/tv/view.h"

namespace tv {

class TScrollBar;

class TListViewer : public TView {
public:
    // The scroll bars are siblings in the same group, not owned; either may be nullptr.
    TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

    void changeBounds(const TRect& bounds) override;
    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    const TPalette& getPalette() const override;

    // The text of item (0 <= item < range), at most maxLen characters.
    virtual std::string getText(int item, int maxLen) const;
    virtual bool isSelected(int item) const { return item == focused; }
    virtual void focusItem(int item);
    virtual void selectItem(int item);
    // Focuses item limited to 0..range-1 (nothing while the list is empty).
    void focusItemNum(int item);
    // Sets the number of items, keeping the focus within them.
    void setRange(int aRange);
    // Sets the number of items of a new list and focuses its first item (none while the
    // list is empty), scrolled to the top.
    void showFromStart(int aRange);

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    int numCols;
    int topItem = 0;
    int focused = 0;
    int range = 0;

private:
    int colWidth() const { return size.x / numCols + 1; }
    // The item at local point p, which may lie outside the view.
    int itemAt(TPoint p) const;
    bool keyMove(const TEvent& event);
    void trackMouse(TEvent& event);
};

}  // namespace tv
