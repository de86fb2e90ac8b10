/*
 * Delivers the close key as a close command and other keys as key events, directly to the chat
 * view.
 */
#include "common/ui/peerchatkey.h"

#include "link/codes.h"
#include "platform/tv/view.h"

namespace common {

void TYPEPEERCHATKEY(tv::TView& chat, std::uint16_t keyCode) {
    if (keyCode == comlink::CHATCLOSEKEY) {
        tv::message(&chat, tv::evCommand, tv::cmClose, &chat);
    } else {
        tv::TEvent key = tv::TEvent::key(keyCode);
        chat.handleEvent(key);
    }
}

}  // namespace common
