#pragma once
// The application's side of the interfaces the tracker's logic and windows use: the
// desktop broadcaster, the link (sends nothing while it is down) and the actions of a
// completed input-line entry.
#include <cstdint>
#include <string_view>

#include "dice/explosion.h"
#include "dice/random.h"
#include "platform/tv/program.h"
#include "tracker/inputline.h"
#include "tracker/ports.h"
#include "tracker/sequencer.h"
#include "tracker/state.h"

namespace tracker {

// Broadcasts to every window of the program's desktop.
class TDESKTOPBROADCASTER : public TBroadcaster {
public:
    explicit TDESKTOPBROADCASTER(tv::TProgram& program) : program_(program) {}
    void broadcast(Command command) override;

private:
    tv::TProgram& program_;
};

// What a completed entry of the input line does: rolls the dice (the dice window redraws
// and is on the screen before an explosion waits for its next key), sends Check Hit or
// Hold to the active list as a command, or releases the Holding window's cursor character.
class TENTRYRUNNER : public TENTRYACTIONS {
public:
    // What the runner works on; all of it is the application's and outlives the runner.
    struct Collaborators {
        TTRACKERSTATE& state;
        TSEQUENCER& sequencer;
        tv::TProgram& program;
        dice::DiceSource& dice;
        dice::KeyReader& keys;
    };
    explicit TENTRYRUNNER(const Collaborators& with) : with_(with) {}

    void rollDice(std::string_view expression) override;
    void checkHit() override;
    void hold() override;
    void release() override;

private:
    Collaborators with_;
};

}  // namespace tracker
