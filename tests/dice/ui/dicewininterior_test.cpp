// The Dice window's view on its own, linked without any tracker code: it shows the result
// it was given and picks up a changed result only when CMSHOWDICE is broadcast.
#include <gtest/gtest.h>

#include "common/broadcasts.h"
#include "dice/ui/dicewininterior.h"
#include "platform/tv/window.h"
#include "tests/platform/tv/tv_fixture.h"

namespace {

struct DiceView {
    tvtest::App app;
    dice::TDICERESULT result;
    tv::TWindow* window = nullptr;

    DiceView() {
        result.STUNSTR = "7";
        result.BODYSTR = "2";
        auto w = std::make_unique<tv::TWindow>(tv::TRect(0, 0, 22, 7), "Dice", tv::wnNoNumber);
        w->flags = 0;
        tv::TRect inside = w->getExtent();
        inside.grow(-1, -1);
        w->insert(std::make_unique<dice::TDICEWININTERIOR>(inside, result));
        window = app.program.insertWindow(std::move(w));
    }
    // The interior's text on screen line y of the window.
    std::string line(int y) { return app.row(2 + y).substr(1, 20); }
};

TEST(DiceWinInterior, ShowsTheRowsOfTheResultItWasGiven) {
    DiceView v;
    EXPECT_EQ(v.line(0), "  Stun = 7          ");
    EXPECT_EQ(v.line(1), "  Body = 2          ");
    EXPECT_EQ(v.line(3), " KB:  1D  2D  3D    ");
}

TEST(DiceWinInterior, RedrawsAChangedResultOnTheBroadcastAndConsumesIt) {
    DiceView v;
    v.result.DICETYPE = 'X';
    v.result.EXPRAD = "3";
    EXPECT_EQ(v.line(0), "  Stun = 7          ");  // not yet told
    void* handler = tv::message(v.window, tv::evBroadcast, common::CMSHOWDICE);
    EXPECT_NE(handler, nullptr);
    EXPECT_EQ(v.line(0), " Radius: 3          ");
    EXPECT_EQ(v.line(4), "  <ESC> to Exit     ");
}

}  // namespace
