#pragma once
// The base of both windowed programs' desktop windows: a window with every window flag
// cleared, so it cannot be moved, resized, zoomed or closed (the close command leaves
// it open), with or without a shadow; and a plain one around a single interior.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/tv/window.h"

namespace common {

class TFIXEDWINDOW : public tv::TWindow {
public:
    TFIXEDWINDOW(const tv::TRect& bounds, std::string title, std::int16_t number = tv::wnNoNumber,
                 bool shadow = false);

    // Where the interior goes: the window's extent less its frame.
    tv::TRect interiorBounds() const;
};

// A fixed window without number or shadow, its one interior (made of args) filling it
// inside the frame.
template <class Interior, class... Args>
std::unique_ptr<TFIXEDWINDOW> plainWindow(const tv::TRect& bounds, const char* title, Args&&... args) {
    auto window = std::make_unique<TFIXEDWINDOW>(bounds, title);
    window->insert(std::make_unique<Interior>(window->interiorBounds(), std::forward<Args>(args)...));
    return window;
}

}  // namespace common
