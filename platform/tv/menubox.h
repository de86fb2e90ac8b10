#pragma once
// TMenuBox: a dropped-down submenu in a single frame with a shadow; key texts are
// right-aligned, submenu entries show an arrow, separators are lines across the frame.
#include "platform/tv/menuview.h"

namespace tv {

class TMenuBox : public TMenuView {
public:
    // bounds is the space the box may use; it takes the size its items need from the
    // top-left corner (or from the right and bottom edge when there is no room).
    TMenuBox(const TRect& bounds, std::shared_ptr<TMenu> menu, TMenuView* parentMenu);

    void draw() override;
    TRect getItemRect(int i) const override;
};

}  // namespace tv
