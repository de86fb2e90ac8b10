#pragma once
// The tracker's command numbers. Commands below 256 can be disabled, in the three sets
// at the end; 3000 and above are always enabled. Broadcasts go to every desktop window.
// The view layer's own commands (quit 1, close 4, zoom 5, help 9, ...) are not repeated.
#include <array>
#include <cstdint>

#include "common/broadcasts.h"
#include "link/codes.h"

namespace tracker {

using Command = common::Command;

// Broadcasts numbered alike in both windowed programs.
using common::CMCOMLINE;
using common::CMSEGUPDATE;
using common::CMSHOWDICE;
using common::CMSTATUSUPDATE;

enum : Command {
    CMNEWCHAR = 200,      // New Character dialog
    CMCLEARALL = 201,     // Clear All
    CMLOADCHARS = 202,    // load characters of the current file into combat
    CMEDITCHAR = 203,     // Edit Character
    CMEXTENDED = 204,     // show an extended profile
    CMDELETECHARS = 205,  // delete characters from the current file
    CMREMOVECHARS = 206,  // remove characters from combat
    CMFLAG = 207,         // Flag Character
    CMUNFLAG = 208,       // Unflag
    CMEDITEXT = 209,      // edit an extended profile
    CMSAVEGROUP = 210,
    CMEDITGROUP = 211,
    CMCLEARALARMS = 221,
    CMFLAGSEL = 223,     // Flag dialog for the cursor character of the active list
    CMPROFILESEL = 224,  // extended profile of the cursor character
    CMSTUNSEL = 225,     // quick one-phase "S" flag on the cursor character
    CMCONNECT = 242,
    CMDISCONNECT = 243,  // asks first
    CMSENDDICE = 244,
    CMGENCHAT = 245,
    CMPRIVCHAT = 246,
};

enum : Command {
    CMACTINGMOD = 3000,  // broadcast: Characters Acting rebuilds and redraws
    CMOPEN = 3001,
    CMABOUT = 3003,
    CMFILEVIEWER = 3004,
    CMCOLORS = 3005,
    CMNOTEPAD = 3007,
    CMCALCULATOR = 3008,
    CMCHDIR = 3010,
    CMLOADGROUP = 3012,
    CMRESET = 3013,  // broadcasts CMSEGRESET, then CMCLEARHOLDS
    CMSOUNDS = 3014,
    CMALARMS = 3015,
    CMDOSSHELL = 3022,
    CMTABLES = 3023,  // menu entry only; nothing handles it
    CMSTATUS = 3024,
    CMSTUNDAMAGE = 3025,  // subtract the typed number from the cursor character's STUN
    CMENDSPEND = 3026,    // subtract the typed number from the cursor character's END
    CMHOLDINGMOD = 3027,  // broadcast: the Holding window rebuilds and redraws
    CMCLEARHOLDS = 3028,  // broadcast: every combat character stops holding
    CMSEGRESET = 3029,    // broadcast: segment 12, turn 0
    CMGROUPADD = 3030,    // dialog buttons: Add and Remove of the group dialog,
    CMGROUPREMOVE = 3031,
    CMLOADBUTTON = 3032,  // Load, Remove and Delete of the roster dialogs
    CMREMOVEBUTTON = 3033,
    CMDELETEBUTTON = 3034,
    CMALLMOD = 3035,     // broadcast: All Characters rebuilds and redraws
    CMCHECKHIT = 3036,   // Check Hit for the cursor character
    CMHOLD = 3037,       // command: the cursor character holds; broadcast: keep the acting cursor in view
    // The link codes from the remote terminal as commands (link/codes.h).
    CMRECEIVEDICE = comlink::commandFor(comlink::CODE_DICE),  // a dice result arrives
    CMPLAYERLEFT = comlink::commandFor(comlink::CODE_PLAYERLEFT),
    CMPLAYERJOINED = comlink::commandFor(comlink::CODE_PLAYERJOINED),
    CMREMDISCONNECT = comlink::commandFor(comlink::CODE_DISCONNECT),
    CMPLAYERSUPDATE = 3600,  // broadcast: the Players window rebuilds and redraws
    CMPREFS = 3611,
};

// Commands that need a character in combat.
inline constexpr std::array<Command, 12> COMBATCOMMANDS = {
    CMCLEARALL, CMEDITCHAR, CMEXTENDED, CMDELETECHARS, CMREMOVECHARS, CMFLAG,
    CMUNFLAG,   CMEDITEXT,  CMSAVEGROUP, CMFLAGSEL,    CMPROFILESEL,  CMSTUNSEL,
};
// Commands that need an open character file.
inline constexpr std::array<Command, 3> FILECOMMANDS = {CMNEWCHAR, CMLOADCHARS, CMDELETECHARS};
// Commands that need the link.
inline constexpr std::array<Command, 4> LINKCOMMANDS = {CMDISCONNECT, CMSENDDICE, CMGENCHAT, CMPRIVCHAT};

}  // namespace tracker
