// The six desktop windows of TTESTAPP, in desktop coordinates: they tile the 80 by 23
// desktop without overlap.
#include <string>

#include "common/ui/fixedwindow.h"
#include "common/ui/plainviews.h"
#include "dice/ui/dicewininterior.h"
#include "remote/ui/interiors.h"
#include "remote/ui/playerwindow.h"
#include "remote/ui/testapp.h"

namespace remote {

using common::plainWindow;

// The result is shown from STATE, which the constructor binds to the core's state before it calls
// this.
void TTESTAPP::DICEWININIT() {
    insertWindow(plainWindow<dice::TDICEWININTERIOR>(tv::TRect(0, 3, 20, 10), "Dice", STATE.DICERESULT));
}

void TTESTAPP::CHATWINDOWINIT() {
    insertWindow(plainWindow<TTERMINTERIOR>(tv::TRect(20, 3, 80, 20), "Message Window"));
}

// The line is built from linkShownUp_, not from the core's COMMENABLED. linkChanged sets the flag
// before it broadcasts CMSTATUSUPDATE, so the text made for that command is already the new one.
void TTESTAPP::STATUSWININIT() {
    // "Communcations": this program's own spelling.
    insertWindow(plainWindow<common::TTEXTLINEVIEW>(tv::TRect(20, 20, 80, 23), "", CMSTATUSUPDATE, [this] {
        return std::string(linkShownUp_ ? "Communcations Link: ON" : "Communcations Link: OFF");
    }));
}

// segmentChanged broadcasts CMSEGUPDATE, the command given here; the lambda reads SEGMEN and TURN
// from STATE at each call.
void TTESTAPP::SEGWININIT() {
    insertWindow(plainWindow<common::TTEXTLINEVIEW>(tv::TRect(20, 0, 80, 3), "", CMSEGUPDATE, [this] {
        return "Segment: " + segmentField(STATE.SEGMEN) + "  Turn: " + segmentField(STATE.TURN);
    }));
}

void TTESTAPP::INWININIT() {
    insertWindow(plainWindow<common::TINPUTINTERIOR>(tv::TRect(0, 0, 20, 3), "", STATE.REP, false));
}

// Completes the left column of 20: 3 rows of input, 7 of dice and 13 here make 23.
void TTESTAPP::PWINDOWINIT() { insertWindow(std::make_unique<TPLAYERWINDOW>(tv::TRect(0, 10, 20, 23), STATE)); }

}  // namespace remote
