#pragma once
// The broadcasts both windowed programs send with the same numbers, so the windows they
// share (the Dice window, the input line, the segment and link status windows) redraw on
// either program's desktop. Each program's command header takes these names over.
#include <cstdint>

namespace common {

using Command = std::uint16_t;

enum : Command {
    CMCOMLINE = 3002,       // the input window redraws
    CMSHOWDICE = 3006,      // the dice window redraws
    CMSEGUPDATE = 3018,     // the segment window redraws
    CMSTATUSUPDATE = 3019,  // the link status window redraws
};

}  // namespace common
