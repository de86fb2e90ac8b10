#pragma once
// The About box: "The Remote VORN Ver 1.0" and two lines about it, with an OK button.
#include <memory>

#include "platform/tv/dialog.h"

namespace remote {

// A dialog 40 by 11, centred on the desktop, ready to run modally.
std::unique_ptr<tv::TDialog> makeAboutBox();

}  // namespace remote
