#pragma once
// The remote terminal's text boxes, and the "Connect" box shown during the handshake.
#include <memory>
#include <string>

#include "platform/tv/dialog.h"

namespace remote {

// A dialog 40 by 11, centred on the desktop, with text over its inner area less the
// bottom three lines (where a button may go). Character 3 centres a line.
std::unique_ptr<tv::TDialog> makeTextBox(std::string title, std::string text);

// "Connect": the text box without buttons, "Attempting to Establish", "A Remote Link"
// and "Please Wait".
std::unique_ptr<tv::TDialog> makeConnectBox();

}  // namespace remote
