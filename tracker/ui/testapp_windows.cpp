// The eight desktop windows of TTESTAPP, in desktop coordinates.
#include <cstdio>
#include <string>

#include "common/ui/fixedwindow.h"
#include "common/ui/plainviews.h"
#include "dice/ui/dicewininterior.h"
#include "tracker/ui/listwindows.h"
#include "tracker/ui/testapp.h"

namespace tracker {

using common::plainWindow;

void TTESTAPP::DICEWININIT() {
    insertWindow(plainWindow<dice::TDICEWININTERIOR>(tv::TRect(0, 3, 20, 10), "Dice", STATE.DICERESULT));
}

void TTESTAPP::INWININIT() {
    insertWindow(plainWindow<common::TINPUTINTERIOR>(tv::TRect(0, 0, 20, 3), "", STATE.REP, true));
}

void TTESTAPP::SEGWININIT() {
    // The lambda reads STATE through the captured this whenever it is called, so it must not be
    // called after the application is gone.
    insertWindow(plainWindow<common::TTEXTLINEVIEW>(tv::TRect(20, 0, 50, 3), "", CMSEGUPDATE, [this] {
        // Forty bytes hold the longest result: 17 fixed characters, two 32-bit numbers of up to 11
        // characters each and the closing null.
        char text[40];
        std::snprintf(text, sizeof text, "Segment: %2d  Turn: %2d", STATE.SEGMEN, STATE.TURN);
        return std::string(text);
    }));
}

void TTESTAPP::STATUSWININIT() {
    insertWindow(plainWindow<common::TTEXTLINEVIEW>(tv::TRect(50, 0, 80, 3), "", CMSTATUSUPDATE, [this] {
        return std::string(STATE.COMMENABLED ? "Communications Link: ON" : "Communications Link: OFF");
    }));
}

void TTESTAPP::PWINDOWINIT() {
    insertWindow(std::make_unique<TPLAYERWINDOW>(tv::TRect(0, 10, 20, 23), STATE));
}

// Takes the same bounds as PWINDOWINIT, so whichever of the two windows is in front covers the
// other.
void TTESTAPP::HOLDWININIT() {
    insertWindow(std::make_unique<THOLDINGWINDOW>(tv::TRect(0, 10, 20, 23), listContext_));
}

void TTESTAPP::ALLWININIT() {
    insertWindow(std::make_unique<TALLWINDOW>(tv::TRect(20, 3, 80, 23), listContext_));
}

// Shares the bounds of ALLWININIT: columns 20 to 79 and rows 3 to 22, as a TRect's right and
// bottom edges lie outside it.
void TTESTAPP::ACTWININIT() {
    insertWindow(std::make_unique<TACTINGWINDOW>(tv::TRect(20, 3, 80, 23), listContext_));
}

}  // namespace tracker
