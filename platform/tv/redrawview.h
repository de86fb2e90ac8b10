#pragma once
// A view that redraws itself when one broadcast command arrives, and consumes it.
#include "platform/tv/commands.h"
#include "platform/tv/view.h"

namespace tv {

class TRedrawView : public TView {
public:
    TRedrawView(const TRect& bounds, Command redrawCommand);
    void handleEvent(TEvent& event) override;

private:
    Command redrawCommand_;
};

}  // namespace tv
