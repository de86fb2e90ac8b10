/*
 * Splits a key code into its high and low byte; key code 0 stays the pair 0, 0.
 */
#include "link/keystroke.h"

namespace comlink {

TKEYSTROKEPAIR KEYSTROKEPAIR(std::uint16_t keyCode) {
    const auto scan = static_cast<std::uint8_t>(keyCode >> 8);
    const auto character = static_cast<std::uint8_t>(keyCode & 0xFF);
    return {scan == 0 && character != 0 ? STANDINSCAN : scan, character};
}

}  // namespace comlink
