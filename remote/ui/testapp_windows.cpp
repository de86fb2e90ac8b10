// The six desktop windows of TTESTAPP, in desktop coordinates: they tile the 80 by 23
// desktop without overlap.
#include "dice/ui/dicewininterior.h"
#include "remote/ui/interiors.h"
#include "remote/ui/playerwindow.h"
#include "remote/ui/testapp.h"
#include "remote/ui/windows.h"

namespace remote {

namespace {

// A fixed window around one interior that fills it inside the frame.
template <class Interior, class... Args>
std::unique_ptr<TFIXEDWINDOW> plainWindow(const tv::TRect& bounds, const char* title, Args&&... args) {
    auto window = std::make_unique<TFIXEDWINDOW>(bounds, title);
    window->insert(std::make_unique<Interior>(window->interiorBounds(), std::forward<Args>(args)...));
    return window;
}

}  // namespace

void TTESTAPP::DICEWININIT() {
    insertWindow(plainWindow<dice::TDICEWININTERIOR>(tv::TRect(0, 3, 20, 10), "Dice", STATE.DICERESULT));
}

void TTESTAPP::CHATWINDOWINIT() {
    insertWindow(plainWindow<TTERMINTERIOR>(tv::TRect(20, 3, 80, 20), "Message Window"));
}

void TTESTAPP::STATUSWININIT() {
    insertWindow(plainWindow<TSTATUSINTERIOR>(tv::TRect(20, 20, 80, 23), "", linkShownUp_));
}

void TTESTAPP::SEGWININIT() { insertWindow(plainWindow<TSEGINTERIOR>(tv::TRect(20, 0, 80, 3), "", STATE)); }

void TTESTAPP::INWININIT() { insertWindow(plainWindow<TINWININTERIOR>(tv::TRect(0, 0, 20, 3), "", STATE)); }

void TTESTAPP::PWINDOWINIT() { insertWindow(std::make_unique<TPLAYERWINDOW>(tv::TRect(0, 10, 20, 23), STATE)); }

}  // namespace remote
