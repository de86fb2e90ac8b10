#pragma once
// The About box: "VORN Ver 2.0" and who made it, with an OK button.
#include <memory>

#include "platform/tv/dialog.h"

namespace tracker {

// A dialog 40 by 11, centred in its owner, ready to run modally.
std::unique_ptr<tv::TDialog> makeAboutBox();

}  // namespace tracker
