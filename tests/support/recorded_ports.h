#pragma once
// The tracker's ports as tests record them: the broadcasts sent, and the commands the
// command sets have switched on (every command starts off, as in the tracker).
#include <set>
#include <span>
#include <vector>

#include "tracker/ports.h"

namespace testing_support {

struct RecordedBroadcasts : tracker::TBroadcaster {
    std::vector<tracker::Command> sent;
    void broadcast(tracker::Command command) override { sent.push_back(command); }
};

struct RecordedCommandSets : tracker::TCOMMANDSETS {
    std::set<tracker::Command> enabled;
    void enableCommands(std::span<const tracker::Command> commands) override {
        enabled.insert(commands.begin(), commands.end());
    }
    void disableCommands(std::span<const tracker::Command> commands) override {
        for (tracker::Command c : commands) enabled.erase(c);
    }
    bool on(tracker::Command c) const { return enabled.contains(c); }
};

}  // namespace testing_support
