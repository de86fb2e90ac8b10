#pragma once
// A headless program with a tracker state, its roster commands and a scratch directory,
// for running the file and roster commands from queued keys.
#include <memory>
#include <string>
#include <vector>

#include "charfiles/rostercommands.h"
#include "charfiles/ui/commandsets.h"
#include "platform/tv/headless_display.h"
#include "platform/tv/program.h"
#include "support/run_queued.h"
#include "support/scratch_dir.h"
#include "tracker/state.h"

namespace rostertest {

using Bytes = std::vector<unsigned char>;

struct NoBroadcasts : tracker::TBroadcaster {
    void broadcast(tracker::Command) override {}
};

// A character file image: the header, then records named as given (DEX, SPD from stats).
inline Bytes characterFile(const std::vector<std::pair<std::string, std::uint8_t>>& characters) {
    Bytes all;
    auto add = [&](const charfiles::CHARNEWTYPE& r) {
        const auto bytes = r.encode();
        all.insert(all.end(), bytes.begin(), bytes.end());
    };
    add(charfiles::headerRecord());
    for (const auto& [name, dex] : characters) {
        charfiles::CHARNEWTYPE r;
        r.NAME = name;
        r.STATS = {dex, 4, 5, 5, 3, 30, 25};
        add(r);
    }
    return all;
}

struct Harness {
    // The command sets start disabled, as in the tracker.
    Harness() {
        commands.disableCommands(tracker::COMBATCOMMANDS);
        commands.disableCommands(tracker::FILECOMMANDS);
    }
    // Opens name with the given contents as the current file.
    void open(const std::string& name, const Bytes& contents) {
        dir.write(name, contents);
        roster.OPENFILE(dir.file(name), [] { return false; });
    }
    // Runs a command on the queued keys (see testing_support::runQueued).
    template <class F>
    bool run(F&& command) {
        return testing_support::runQueued(command);
    }
    std::string row(int y) const { return display.row(y); }
    bool on(tracker::Command c) const { return app.commandEnabled(c); }

    testing_support::ScratchDir dir;
    tv::THeadlessDisplay display;
    tv::TProgram app{display};
    tracker::TTRACKERSTATE state;
    NoBroadcasts desktop;
    charfiles::TPROGRAMCOMMANDSETS commands{app};
    charfiles::TROSTERCOMMANDS roster{state, desktop, commands};
};

}  // namespace rostertest
