#pragma once
// The PC character set at the terminal edge. The table itself is pure (platform/dos), so
// that code without views can form file names from CP437 text; the views keep calling
// it tv::cp437.
#include "platform/dos/cp437.h"

namespace tv {
namespace cp437 = dos::cp437;
}  // namespace tv
