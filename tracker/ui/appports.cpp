#include "tracker/ui/appports.h"

#include "dice/roller.h"
#include "tracker/rows.h"

namespace tracker {

void TDESKTOPBROADCASTER::broadcast(Command command) {
    if (program_.deskTop) tv::message(program_.deskTop, tv::evBroadcast, command);
}

void TENTRYRUNNER::rollDice(std::string_view expression) {
    dice::ROLLDICE(expression, p_.state.DICERESULT, p_.dice, p_.keys, [this] {
        if (p_.program.deskTop) tv::message(p_.program.deskTop, tv::evBroadcast, CMSHOWDICE);
        p_.program.flushScreen();
    });
}

void TENTRYRUNNER::checkHit() {
    if (p_.program.deskTop) tv::message(p_.program.deskTop, tv::evCommand, CMCHECKHIT);
}

void TENTRYRUNNER::hold() {
    if (p_.program.deskTop) tv::message(p_.program.deskTop, tv::evCommand, CMHOLD);
}

void TENTRYRUNNER::release() {
    p_.sequencer.RELEASE(HOLDINGINDEX(p_.state, p_.state.HOLDSEL));
}

}  // namespace tracker
