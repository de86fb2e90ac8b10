#pragma once
// The remote terminal's command numbers and help contexts. Commands below 256 can be
// disabled (the player and link sets at the end); 3000 and above are always enabled.
// The link codes 1..8 arrive as the commands link/codes.h gives them. The view layer's own
// commands (quit 1, close 4, help 9, OK 10, cancel 11) are not repeated.
#include <array>
#include <cstdint>

#include "common/broadcasts.h"
#include "link/codes.h"

namespace remote {

using Command = std::uint16_t;
using common::CMCOMLINE;
using common::CMSEGUPDATE;
using common::CMSHOWDICE;
using common::CMSTATUSUPDATE;

enum : Command {
    CMEDITPLAYER = 240,   // Select Player, then Edit Player
    CMREMPLAYER = 241,    // Remove Players
    CMCONNECT = 242,
    CMDISCONNECT = 243,   // asks first
    CMSENDDICE = 244,     // F3: the shown dice result to the tracker

    CMABOUT = 3003,
    CMPLAYERSMOD = 3004,  // broadcast: the player list changed
    CMCOLORS = 3005,
    CMNEWPLAYER = 3007,
    CMCALCULATOR = 3008,
    CMPREFERENCES = 3011,
    CMRESET = 3013,       // F10: offered, no action here

    // The link codes as commands (link/codes.h).
    CMRECEIVEDICE = comlink::commandFor(comlink::CODE_DICE),
    CMASKCHATGEN = comlink::commandFor(comlink::CODE_ASKCHATGEN),
    CMASKCHATSPEC = comlink::commandFor(comlink::CODE_ASKCHATSPEC),
    CMINCSEG = comlink::commandFor(comlink::CODE_INCSEG),
    CMDECSEG = comlink::commandFor(comlink::CODE_DECSEG),
    CMRESETSEG = comlink::commandFor(comlink::CODE_RESETSEG),
    CMCLOSECHAT = comlink::commandFor(comlink::CODE_CLOSECHAT),  // never sent; no action
    CMREMDISCONNECT = comlink::commandFor(comlink::CODE_DISCONNECT),
    CMCLEARMESS = 3509,   // F9: offered, no action here
};

// Disabled while the player list is empty.
inline constexpr std::array<Command, 2> PLAYERDEPENDENT{CMEDITPLAYER, CMREMPLAYER};
// Enabled only while the link is up; CMCONNECT only while it is down.
inline constexpr std::array<Command, 2> CONNECTEDCOMMANDS{CMDISCONNECT, CMSENDDICE};

// Help contexts: the numbers by which the help file's topics are found.
enum : std::uint16_t {
    HCNOCONTEXT = 0,
    HCCALCULATOR = 1,
    HCSYSTEM = 2,
    HCPLAYERS = 3,
    HCSABOUT = 4,
    HCSCALCULATOR = 5,
    HCFILE = 6,
    HCFEXIT = 7,
    HCOPTIONS = 8,
    HCOCOLORS = 9,
    HCORESET = 10,
    HCOSOUNDS = 11,
    HCCANCELBTN = 12,
    HCOCCOLORSDBOX = 13,
    HCPNEW = 14,
    HCPDELETE = 15,
    HCLINK = 16,
    HCLCONNECT = 17,
    HCHCOMMANDS = 18,
    HCDICE = 19,
    HCHINDX = 20,
    HCMENUS = 21,
};
inline constexpr std::uint16_t HCLAST = HCMENUS;  // contexts run 0 .. HCLAST without gaps

}  // namespace remote
