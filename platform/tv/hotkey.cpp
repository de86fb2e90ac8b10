/*
 * Matches a key-down against a control's hot key, first by Alt code, then optionally by plain
 * character.
 */
#include "platform/tv/hotkey.h"

#include <cctype>

namespace tv {

bool isHotKey(const TEvent& event, char hot, bool plainToo) {
    if (hot == 0 || event.what != evKeyDown) return false;
    if (event.keyDown.keyCode == altCodeOf(hot)) return true;
    return plainToo && std::toupper(event.keyDown.charCode()) == static_cast<unsigned char>(hot);
}

}  // namespace tv
