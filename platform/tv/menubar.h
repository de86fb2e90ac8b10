#pragma once
// TMenuBar: the menu on the top line. Alt+hot letter opens a submenu, F10 (when no item
// or status key claims it) and cmMenu open the bar, a click opens and picks.
#include "platform/tv/menuview.h"

namespace tv {

class TMenuBar : public TMenuView {
public:
    TMenuBar(const TRect& bounds, std::shared_ptr<TMenu> menu);

    void draw() override;
    void handleEvent(TEvent& event) override;
    TRect getItemRect(int i) const override;
};

}  // namespace tv
