#pragma once
// The tracker's ports for harnesses that run its logic with nothing around it: no
// desktop to redraw, no command sets to switch, no speaker, no link.
#include <cstdint>
#include <span>

#include "tracker/ports.h"

namespace fuzzing {

class NoDesktop final : public tracker::TBroadcaster {
public:
    void broadcast(tracker::Command) override {}
};

class NoCommandSets final : public tracker::TCOMMANDSETS {
public:
    void enableCommands(std::span<const tracker::Command>) override {}
    void disableCommands(std::span<const tracker::Command>) override {}
};

class NoSounds final : public tracker::TStepSounds {
public:
    void risingTone() override {}
    void fallingTone() override {}
    void postTwelveAlarm() override {}
};

class NoLink final : public tracker::TLinkNotifier {
public:
    void sendByte(std::uint8_t) override {}
};

}  // namespace fuzzing
