#pragma once
// The tracker's About box: "VORN Ver 2.0" and who made it, with an OK button.
#include <memory>

#include "platform/tv/dialog.h"

namespace tracker {

// The About box, ready to run modally.
std::unique_ptr<tv::TDialog> makeAboutBox();

}  // namespace tracker
