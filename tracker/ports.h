#pragma once
// What the tracker's pure logic asks of the application around it. The application
// implements these over its desktop, command sets, speaker and serial link; tests record
// the calls.
#include <cstdint>
#include <span>

#include "tracker/commands.h"

namespace tracker {

// Sends a broadcast command to every window of the desktop.
class TBroadcaster {
public:
    virtual ~TBroadcaster() = default;
    virtual void broadcast(Command command) = 0;
};

// Switches commands below 256 on and off; the application implements it over its
// command sets.
class TCOMMANDSETS {
public:
    virtual ~TCOMMANDSETS() = default;
    virtual void enableCommands(std::span<const Command> commands) = 0;
    virtual void disableCommands(std::span<const Command> commands) = 0;
};

// The segment step sounds; each plays to its end before returning.
class TStepSounds {
public:
    virtual ~TStepSounds() = default;
    virtual void risingTone() = 0;       // a step forward
    virtual void fallingTone() = 0;      // a step back
    virtual void postTwelveAlarm() = 0;  // leaving segment 12 forward
};

// Sends one byte to the remote terminal without waiting; a byte that does not fit the
// output buffer is dropped, and nothing is sent while the link is down.
class TLinkNotifier {
public:
    virtual ~TLinkNotifier() = default;
    virtual void sendByte(std::uint8_t byte) = 0;
};

}  // namespace tracker
