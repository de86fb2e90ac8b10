#pragma once
// The Players window: " Name " on the top row and below it the listing rows, one per
// player, scrolled by the bar on the right frame. Redraws on CMPLAYERSMOD.
#include "common/ui/fixedwindow.h"
#include "platform/tv/scroller.h"
#include "remote/state.h"

namespace remote {

class TPLAYERINTERIOR : public tv::TScroller {
public:
    // The state is the application's and outlives the view; draw rebuilds its listing.
    TPLAYERINTERIOR(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, TREMOTESTATE& state);
    void draw() override;
    void handleEvent(tv::TEvent& event) override;

private:
    TREMOTESTATE& state_;
};

class TPLAYERWINDOW : public common::TFIXEDWINDOW {
public:
    TPLAYERWINDOW(const tv::TRect& bounds, TREMOTESTATE& state);

private:
    void MAKEINTERIOR(TREMOTESTATE& state);
};

}  // namespace remote
