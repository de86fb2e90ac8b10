#pragma once
// The tracker's program-wide state: one object, made at start-up and passed to whatever
// needs it, holding the values the program starts with.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dice/expression.h"
#include "dice/result.h"
#include "link/linkflags.h"
#include "tracker/rosters.h"
#include "tracker/rowarrays.h"

namespace tracker {

using dice::REPMAX;  // characters of the input line: the longest dice expression

// Bits of SOUNDFLAGS.
enum : std::uint16_t { SOUNDSEGMENTBWEEP = 1, SOUNDPOSTTWELVE = 2, SOUNDALARMS = 4 };

// One time-of-day alarm, laid out as the alarm dialog's data.
struct TALARM {
    static constexpr std::size_t MESSAGEMAX = 20;
    static constexpr std::size_t TIMEMAX = 2;
    std::uint16_t ENABLED = 0;  // the check box word: 1 when checked
    std::string MESSAGE;
    std::string HOUR;
    std::string MINUTE;
};
inline constexpr std::size_t ALARMCOUNT = 3;

// COMMENABLED and CHATENABLED (the link is up; a chat is open and keys are relayed) are
// the link's flags, kept here once: the tracker's TLINK works on them in place.
struct TTRACKERSTATE : comlink::TLINKFLAGS {
    std::int16_t SEGMEN = 12;  // current segment, 1..12
    std::int16_t TURN = 0;     // current turn

    // The rosters own their characters and players. The group list may be switched to
    // borrowing (shouldDelete = false) while it holds characters of the combat roster.
    TCOMBATLIST COMBATROSTER{50, 10};
    TCHARLIST FILEROSTER{100, 20};
    TCHARLIST GROUPLIST{20, 10};
    TPLAYERLIST PLAYERS{50, 10};

    // List cursors (rows, from 1).
    int ACTSEL = 1;
    int HOLDSEL = 1;
    int ALLSEL = 1;

    // Rows of the list windows and their next free rows.
    TCHARROWS ACTIVECHARS;
    int ACTLINE = 1;
    TCHARROWS ALLCHARS;
    int ALLLINE = 1;
    THOLDROWS HOLDCHARS;
    int HOLDLINE = 1;
    TPLAYERROWS ACTIVEPLAYERS;
    int LINE = 1;

    std::string REP;     // the entry being typed, at most REPMAX characters
    std::string REPOLD;  // the last completed entry
    dice::TDICERESULT DICERESULT;  // DICETYPE 'N', STUNSTR, BODYSTR, EXPRAD, KB1STR..KB3STR

    int PLAYERCOUNT = 0;

    std::string CHARFILENAME;   // full path of the current character file
    bool CHARFILEOPEN = false;  // a current character file is open

    std::uint16_t SOUNDFLAGS = SOUNDSEGMENTBWEEP | SOUNDPOSTTWELVE | SOUNDALARMS;
    std::uint16_t PREFFLAGS = 0;
    std::uint16_t LINKPORT = 0;  // 0 = COM1, 1 = COM2

    std::array<TALARM, ALARMCOUNT> ALARMS;
    bool GRAPHICSAVAILABLE = false;
};

}  // namespace tracker
