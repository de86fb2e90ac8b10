#pragma once
// The tracker's notice boxes: the About box ("VORN Ver 2.0" and who made it, with an OK
// button) and the Connect box shown while the link waits for the remote terminal.
#include <memory>
#include <string>

#include "platform/tv/dialog.h"

namespace tracker {

// A dialog 40 by 11 titled title, centred in its owner, with text (lines starting with
// the character 3 are centred) filling its inside less the last three rows.
std::unique_ptr<tv::TDialog> makeNoticeBox(std::string title, const std::string& text);

// The About box, ready to run modally.
std::unique_ptr<tv::TDialog> makeAboutBox();

// The Connect box, without buttons: it stays on the screen, not modal, while the
// program waits for the other side.
std::unique_ptr<tv::TDialog> makeConnectBox();

}  // namespace tracker
