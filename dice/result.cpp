/*
 * Turns totals and knockback values into short result texts; every negative knockback shares one
 * three-character dash text.
 */
#include "dice/result.h"

#include "platform/objects/numbertext.h"

namespace dice {

std::string totalText(int value) { return objects::cutTo(std::to_string(value), DICETEXTMAX); }

std::string knockbackText(int value) {
    if (value < 0) return "  -";
    return objects::cutTo(objects::rightAligned(value, 3), DICETEXTMAX);
}

}  // namespace dice
