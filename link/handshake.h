#pragma once
// Bringing the link up. Both sides open the port (1000-byte rings, 9600 8N1) and wait
// for the connect byte for just over 60 seconds of the clock's whole seconds, counted
// across minute, hour and midnight. The remote offers the connect byte on every pass
// made in a second divisible by 5; the tracker answers the first one it reads.
#include <functional>

#include "link/protocol.h"
#include "platform/dos/clock.h"

namespace comlink {

enum class TCONNECTRESULT { connected, noPort, timedOut };

// Between passes of the wait. The default sleeps until a byte arrives or a millisecond
// passes; tests pass one that moves their clock on instead.
using THandshakePause = std::function<void()>;

// Whole seconds from `start` to `now` on a 24-hour clock (a wait crosses midnight at most once).
int secondsSince(const dos::TimeOfDay& start, const dos::TimeOfDay& now);

// The wait itself: true when the connect byte was read, false after the time-out.
bool HANDSHAKEWAIT(TLINK& link, bool offerConnectByte, const dos::Clock& clock,
                   const THandshakePause& pause = {});

// Each side's whole connect: open, wait, and on success empty the rings and set
// COMMENABLED (the tracker first answers with the connect byte); on time-out empty the
// rings and close the port. noPort: OPENCOM failed.
TCONNECTRESULT CONNECTTRACKER(TLINK& link, const dos::Clock& clock, const THandshakePause& pause = {});
TCONNECTRESULT CONNECTREMOTE(TLINK& link, const dos::Clock& clock, const THandshakePause& pause = {});

}  // namespace comlink
