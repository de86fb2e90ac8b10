#pragma once
// The Dice window's interior: the rows of a dice result. Redraws on CMSHOWDICE.
#include "dice/result.h"
#include "platform/tv/redrawview.h"

namespace dice {

class TDICEWININTERIOR : public tv::TRedrawView {
public:
    // The result is the program's (it changes in place) and outlives the view.
    TDICEWININTERIOR(const tv::TRect& bounds, const TDICERESULT& result);
    void draw() override;

private:
    const TDICERESULT& result_;
};

}  // namespace dice
