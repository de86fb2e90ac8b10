// The eight desktop windows of TTESTAPP, in desktop coordinates.
#include "dice/ui/dicewininterior.h"
#include "tracker/ui/listwindows.h"
#include "tracker/ui/plainviews.h"
#include "tracker/ui/testapp.h"

namespace tracker {

namespace {

// A plain window with its interior, a view of `shown`, filling it inside the frame.
template <class Interior, class Shown>
std::unique_ptr<TFIXEDWINDOW> plainWindow(const tv::TRect& bounds, const char* title,
                                          const Shown& shown) {
    // The window is built first because the interior takes its size from interiorBounds(). The
    // window then owns the interior, and the caller owns the window.
    auto window = std::make_unique<TFIXEDWINDOW>(bounds, title, tv::wnNoNumber, false);
    window->insert(std::make_unique<Interior>(window->interiorBounds(), shown));
    return window;
}

}  // namespace

// Bounds leave out the right and bottom edges: this window covers rows 3 to 9, directly below
// INWININIT's and above PWINDOWINIT's, which starts at row 10.
void TTESTAPP::DICEWININIT() {
    insertWindow(plainWindow<dice::TDICEWININTERIOR>(tv::TRect(0, 3, 20, 10), "Dice", STATE.DICERESULT));
}

void TTESTAPP::INWININIT() {
    insertWindow(plainWindow<TINWININTERIOR>(tv::TRect(0, 0, 20, 3), "", STATE));
}

// The middle of the three-row top strip: columns 0-19, 20-49 and 50-79 together fill 80 columns,
// so widening one window means narrowing another.
void TTESTAPP::SEGWININIT() {
    insertWindow(plainWindow<TSEGINTERIOR>(tv::TRect(20, 0, 50, 3), "", STATE));
}

void TTESTAPP::STATUSWININIT() {
    insertWindow(plainWindow<TSTATUSINTERIOR>(tv::TRect(50, 0, 80, 3), "", STATE));
}

void TTESTAPP::PWINDOWINIT() {
    insertWindow(std::make_unique<TPLAYERWINDOW>(tv::TRect(0, 10, 20, 23), STATE));
}

// Same rectangle as PWINDOWINIT's, so these two windows overlap completely.
void TTESTAPP::HOLDWININIT() {
    insertWindow(std::make_unique<THOLDINGWINDOW>(tv::TRect(0, 10, 20, 23), listContext_));
}

void TTESTAPP::ALLWININIT() {
    insertWindow(std::make_unique<TALLWINDOW>(tv::TRect(20, 3, 80, 23), listContext_));
}

// Covers exactly the area of ALLWININIT's window.
void TTESTAPP::ACTWININIT() {
    insertWindow(std::make_unique<TACTINGWINDOW>(tv::TRect(20, 3, 80, 23), listContext_));
}

}  // namespace tracker
