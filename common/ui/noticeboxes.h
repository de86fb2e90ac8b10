#pragma once
// The notice boxes of both windowed programs: a box of text, the About box and the
// Connect box shown while the link waits for the other side.
#include <memory>
#include <string>

#include "platform/tv/dialog.h"

namespace common {

// A dialog 40 by 11 titled title, centred in its owner, with text (lines starting with
// the character 3 are centred) filling its inside less the last three rows, where a
// button may go.
std::unique_ptr<tv::TDialog> makeNoticeBox(std::string title, const std::string& text);

// "About": the program's text over an OK button, ready to run modally.
std::unique_ptr<tv::TDialog> makeAboutBox(const std::string& text);

// "Connect", without buttons: "Attempting to Establish", "A Remote Link" and "Please
// Wait". It stays on the screen, not modal, while the program waits for the other side.
std::unique_ptr<tv::TDialog> makeConnectBox();

}  // namespace common
