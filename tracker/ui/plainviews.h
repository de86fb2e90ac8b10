#pragma once
// The interiors of three plain desktop windows. Each redraws when its broadcast
// arrives (and consumes it), clears itself and writes its text in its normal colour.
// The fourth, the Dice window's interior, is dice::TDICEWININTERIOR.
#include <string_view>

#include "platform/tv/redrawview.h"
#include "tracker/commands.h"
#include "tracker/state.h"
#include "tracker/ui/fixedwindow.h"

namespace tracker {

// A view of the tracker's state that redraws on one broadcast command.
class TPLAINVIEW : public tv::TRedrawView {
public:
    // The state is the application's and outlives the view.
    TPLAINVIEW(const tv::TRect& bounds, Command redrawCommand, const TTRACKERSTATE& state);

protected:
    // Clears the view and writes text on its first row from column 1.
    void drawTextLine(std::string_view text);

    const TTRACKERSTATE& state_;
};

// "Input: " and the entry being typed, with the text cursor just after it. Redraws on
// CMCOMLINE.
class TINWININTERIOR : public TPLAINVIEW {
public:
    TINWININTERIOR(const tv::TRect& bounds, const TTRACKERSTATE& state);
    void draw() override;
};

// "Segment: 12  Turn:  0". Redraws on CMSEGUPDATE.
class TSEGINTERIOR : public TPLAINVIEW {
public:
    TSEGINTERIOR(const tv::TRect& bounds, const TTRACKERSTATE& state);
    void draw() override;
};

// "Communications Link: ON" or "OFF". Redraws on CMSTATUSUPDATE.
class TSTATUSINTERIOR : public TPLAINVIEW {
public:
    TSTATUSINTERIOR(const tv::TRect& bounds, const TTRACKERSTATE& state);
    void draw() override;
};

// The plain windows are fixed windows around one of these interiors.
using TINWINDOW = TFIXEDWINDOW;
using TDICEWINDOW = TFIXEDWINDOW;
using TSEGWINDOW = TFIXEDWINDOW;
using TSTATUSWINDOW = TFIXEDWINDOW;

}  // namespace tracker
