#pragma once
// The base of the remote terminal's six desktop windows: number 0, no close, zoom, move
// or resize controls (the close command leaves them open) and no shadow.
#include <string>

#include "platform/tv/window.h"

namespace remote {

class TFIXEDWINDOW : public tv::TWindow {
public:
    TFIXEDWINDOW(const tv::TRect& bounds, std::string title);

    // Where the interior goes: the window's extent less its frame.
    tv::TRect interiorBounds() const;
};

}  // namespace remote
