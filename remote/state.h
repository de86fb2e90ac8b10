#pragma once
// The remote terminal's program-wide state: one object, held by the remote core
// (TREMOTECORE) and read by its front end, holding the values the program starts
// with. The link flags COMMENABLED and CHATENABLED are the link's own (comlink::TLINK).
#include <cstdint>
#include <string>

#include "dice/result.h"
#include "remote/config.h"
#include "remote/players.h"

namespace remote {

struct TREMOTESTATE {
    SYS SYSFLAGS;               // from RMVORN.CFG
    std::int16_t SEGMEN = 12;   // segment 1..12 as the tracker stepped it
    std::int16_t TURN = 0;
    std::string REP;            // the dice expression being typed
    std::string REPOLD;         // the last completed one
    dice::TDICERESULT DICERESULT;

    // The list owns its players; they live in memory only.
    TPLAYERLIST PLAYERS;
    std::uint16_t PLAYERCOUNT = 0;  // players accepted since start-up
    TPLAYERROWS ACTIVEPLAYERS;
    int LINE = 1;
    std::int16_t SPLAYER = 0;       // the player named by the last link request or selection

    bool flag(std::uint16_t bit) const { return (SYSFLAGS.FLAGS & bit) != 0; }
    // The driver's port number for the chosen radio button (a value that names no port
    // makes the driver refuse it).
    std::uint8_t port() const { return static_cast<std::uint8_t>(SYSFLAGS.CPORT + 1); }
};

}  // namespace remote
