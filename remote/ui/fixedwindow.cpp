/*
 * Strips a standard window of its controls and shadow, and gives derived windows the rectangle
 * inside the frame.
 */
#include "remote/ui/fixedwindow.h"

namespace remote {

TFIXEDWINDOW::TFIXEDWINDOW(const tv::TRect& bounds, std::string title)
    : tv::TWindow(bounds, std::move(title), tv::wnNoNumber) {
    flags = 0;
    state &= static_cast<std::uint16_t>(~tv::sfShadow);
}

tv::TRect TFIXEDWINDOW::interiorBounds() const {
    tv::TRect r = getExtent();
    r.grow(-1, -1);
    return r;
}

}  // namespace remote
