#pragma once
// TScroller: a view onto a larger area of limit.x columns by limit.y rows, of which it
// shows the part starting at delta. With scroll bars linked, the bars hold the position
// (delta follows their cmScrollBarChanged) and are shown only while the scroller is
// active and selected; without, scrollTo moves delta directly. Subclasses draw the
// area from delta.
#include "platform/tv/view.h"

namespace tv {

class TScrollBar;

class TScroller : public TView {
public:
    // The scroll bars are siblings in the same window, not owned; either may be nullptr.
    TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

    void changeBounds(const TRect& bounds) override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    const TPalette& getPalette() const override;

    // Follows the scroll bars' values, redrawing when delta changed.
    void scrollDraw();
    // Shows the area from column x, row y (limited to the area).
    void scrollTo(int x, int y);
    // Sets the area's size; the scroll bars' ranges and page steps follow.
    void setLimit(int x, int y);

    TPoint delta;
    TPoint limit;
    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;

private:
    void showSBar(TScrollBar* bar);
    // While drawLock is held, redraws are noted in drawFlag and done once at the end.
    void checkDraw();
    int drawLock_ = 0;
    bool drawFlag_ = false;
};

}  // namespace tv
