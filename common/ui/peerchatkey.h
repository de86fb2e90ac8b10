#pragma once
// A keystroke the other side of the link typed in a chat. It is that side's typing and
// nothing else: it goes to the chat window alone, whichever window is in front, and never
// reaches the menus, the status line, a dialog or the desktop's other windows, so the peer
// cannot run this program's commands or answer its questions. The close key closes the
// chat window, which answers with a close of its own.
#include <cstdint>

#include "platform/tv/view.h"

namespace common {

void TYPEPEERCHATKEY(tv::TView& chat, std::uint16_t keyCode);

}  // namespace common
