/*
 * Clears window flags after the base constructor has run.
 */
#include "common/ui/fixedwindow.h"

namespace common {

TFIXEDWINDOW::TFIXEDWINDOW(const tv::TRect& bounds, std::string title, std::int16_t number, bool shadow)
    : tv::TWindow(bounds, std::move(title), number) {
    flags = 0;
    if (!shadow) state &= static_cast<std::uint16_t>(~tv::sfShadow);
}

tv::TRect TFIXEDWINDOW::interiorBounds() const {
    tv::TRect r = getExtent();
    // One cell goes on each side: 40 by 11 leaves 38 by 9.
    r.grow(-1, -1);
    return r;
}

}  // namespace common
