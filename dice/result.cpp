#include "dice/result.h"

#include "dice/numbertext.h"

namespace dice {

std::string totalText(int value) { return cutTo(std::to_string(value), DICETEXTMAX); }

std::string knockbackText(int value) {
    if (value < 0) return "  -";
    return cutTo(rightAligned(value, 3), DICETEXTMAX);
}

}  // namespace dice
