#include "link/handshake.h"

namespace comlink {

namespace {

constexpr int SECONDSPERDAY = 24 * 60 * 60;
constexpr int WAITSECONDS = 60;  // the wait ends once more than this many have passed
constexpr auto PASSSLEEP = std::chrono::milliseconds(1);

int secondOfDay(const dos::TimeOfDay& t) { return (t.hour * 60 + t.minute) * 60 + t.second; }

bool openLine(TLINK& link) {
    TASYNC& com = link.driver();
    if (!com.OPENCOM(link.port, LINKRINGSIZE, LINKRINGSIZE)) return false;
    com.COMPARAMS(link.port, LINKBAUD, 8, 'N', 1);
    return true;
}

void giveUp(TLINK& link) {
    link.driver().CLEARCOM(link.port, 'B');
    link.driver().CLOSECOM(link.port);
}

// A drop seen while waiting (a TCP peer that came and went before the one that
// answered) is no drop of the link that now comes up.
void linkUp(TLINK& link) {
    [[maybe_unused]] const bool earlier = link.driver().COMCARRIERLOST(link.port);
    link.COMMENABLED = true;
}

}  // namespace

// Adding a day before the modulo keeps the result from going negative past midnight: 23:59:50
// (86390) to 00:00:51 (51) gives 61, just enough to end the wait.
int secondsSince(const dos::TimeOfDay& start, const dos::TimeOfDay& now) {
    return (secondOfDay(now) - secondOfDay(start) + SECONDSPERDAY) % SECONDSPERDAY;
}

bool HANDSHAKEWAIT(TLINK& link, bool offerConnectByte, const dos::Clock& clock, const THandshakePause& pause) {
    TASYNC& com = link.driver();
    const dos::TimeOfDay start = clock.now();
    for (;;) {
        const dos::TimeOfDay now = clock.now();
        if (offerConnectByte && now.second % 5 == 0) com.COMWRITECH(link.port, CONNECTBYTE);
        // Read before the time check, so a byte already in the ring still connects on the last
        // pass.
        if (com.COMREADCH(link.port) == CONNECTBYTE) return true;
        if (secondsSince(start, now) > WAITSECONDS) return false;
        if (pause)
            pause();
        else
            com.COMWAITRECEIVED(link.port, PASSSLEEP);
    }
}

TCONNECTRESULT CONNECTTRACKER(TLINK& link, const dos::Clock& clock, const THandshakePause& pause) {
    if (!openLine(link)) return TCONNECTRESULT::noPort;
    TASYNC& com = link.driver();
    com.CLEARCOM(link.port, 'B');
    if (!HANDSHAKEWAIT(link, false, clock, pause)) {
        giveUp(link);
        return TCONNECTRESULT::timedOut;
    }
    com.COMWRITECHW(link.port, CONNECTBYTE);
    com.COMWAITFORCLEAR(link.port);
    // What follows the remote's connect byte stays in the receive ring: the remote may
    // announce its players as soon as it has read the answer, and more connect bytes
    // among them are no code and are dropped by the poll.
    com.CLEARCOM(link.port, 'O');
    linkUp(link);
    return TCONNECTRESULT::connected;
}

TCONNECTRESULT CONNECTREMOTE(TLINK& link, const dos::Clock& clock, const THandshakePause& pause) {
    if (!openLine(link)) return TCONNECTRESULT::noPort;
    if (!HANDSHAKEWAIT(link, true, clock, pause)) {
        giveUp(link);
        return TCONNECTRESULT::timedOut;
    }
    link.driver().CLEARCOM(link.port, 'B');
    linkUp(link);
    return TCONNECTRESULT::connected;
}

}  // namespace comlink
