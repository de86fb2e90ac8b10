#pragma once
// The base of the tracker's eight desktop windows: a window with every window flag
// cleared, so it cannot be moved, resized, zoomed or closed (the close command leaves
// it open), with or without a shadow.
#include <cstdint>
#include <string>

#include "platform/tv/window.h"

namespace tracker {

class TFIXEDWINDOW : public tv::TWindow {
public:
    TFIXEDWINDOW(const tv::TRect& bounds, std::string title, std::int16_t number, bool shadow);

    // Where the interior goes: the window's extent less its frame.
    tv::TRect interiorBounds() const;
};

}  // namespace tracker
