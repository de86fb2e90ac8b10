#pragma once
// Help contexts of the tracker's menus: each submenu and entry has its own topic in the
// help file. Contexts 0 and 1 belong to the view layer.
#include <cstdint>

namespace tracker {

enum : std::uint16_t {
    HCSYSTEM = 2,  // the ≡ menu
    HCABOUT = 3,
    HCSTATUS = 4,
    HCFILEVIEWER = 5,
    HCNOTEPAD = 6,
    HCCALCULATOR = 7,
    HCFILE = 8,
    HCOPEN = 9,
    HCCHDIR = 10,
    HCDOSSHELL = 11,
    HCQUIT = 12,
    HCOPTIONS = 13,
    HCRESET = 14,
    HCCOLORS = 15,
    HCSOUNDS = 16,
    HCPREFS = 17,
    HCALARMS = 18,
    HCCLEARALARMS = 19,
    HCCHARACTERS = 21,
    HCNEWCHAR = 22,
    HCLOADCHARS = 23,
    HCEDITCHAR = 24,
    HCREMOVECHARS = 25,
    HCDELETECHARS = 26,
    HCFLAG = 27,
    HCUNFLAG = 28,
    HCEXTENDED = 29,
    HCEDITEXT = 30,
    HCCLEARALL = 31,
    HCGROUP = 32,
    HCSAVEGROUP = 33,
    HCLOADGROUP = 34,
    HCEDITGROUP = 35,
    HCLINK = 36,
    HCCONNECT = 37,
    HCDISCONNECT = 38,
    HCGENCHAT = 39,
    HCPRIVCHAT = 40,
    HCHELP = 41,
    HCTABLES = 42,
    HCCOMMANDS = 43,
};

// The calculator dialog runs with this context.
inline constexpr std::uint16_t HCCALCDIALOG = 1;

// Check Hit has no menu entry; its dialog and result open this reference topic.
inline constexpr std::uint16_t HCCHECKHIT = 104;

}  // namespace tracker
