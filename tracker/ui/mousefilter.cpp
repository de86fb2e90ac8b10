/*
 * Turns a wait that ends in another button's press into an empty wait.
 */
#include "tracker/ui/mousefilter.h"

namespace tracker {

bool isOtherButtonPress(const tv::TEvent& ev) {
    return ev.what == tv::evMouseDown && ev.mouse.buttons != tv::mbLeftButton;
}

bool TLEFTBUTTONONLY::waitEvent(tv::TEvent& ev, int timeoutMs) {
    if (!inner_.waitEvent(ev, timeoutMs)) return false;
    if (!isOtherButtonPress(ev)) return true;
    // Emptied so that the caller finds no trace of the dropped press.
    ev = tv::TEvent{};
    return false;
}

}  // namespace tracker
