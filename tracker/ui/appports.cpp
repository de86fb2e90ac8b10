#include "tracker/ui/appports.h"

#include "dice/roller.h"
#include "tracker/rows.h"

namespace tracker {

namespace {

// Sends an event to the desktop; before the desktop exists (or once it is gone) nothing.
void messageDesktop(tv::TProgram& program, std::uint16_t what, Command command) {
    if (program.deskTop) tv::message(program.deskTop, what, command);
}

}  // namespace

void TDESKTOPBROADCASTER::broadcast(Command command) { messageDesktop(program_, tv::evBroadcast, command); }

void TENTRYRUNNER::rollDice(std::string_view expression) {
    dice::ROLLDICE(expression, with_.state.DICERESULT, with_.dice, with_.keys, [this] {
        messageDesktop(with_.program, tv::evBroadcast, CMSHOWDICE);
        with_.program.flushScreen();
    });
}

void TENTRYRUNNER::checkHit() { messageDesktop(with_.program, tv::evCommand, CMCHECKHIT); }

void TENTRYRUNNER::hold() { messageDesktop(with_.program, tv::evCommand, CMHOLD); }

void TENTRYRUNNER::release() {
    with_.sequencer.RELEASE(HOLDINGINDEX(with_.state, with_.state.HOLDSEL));
}

}  // namespace tracker
