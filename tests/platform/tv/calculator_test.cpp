// The calculator dialog driven from the keyboard and by clicks on its buttons.
#include "platform/tv/calculator.h"

#include <gtest/gtest.h>

#include "dialog_harness.h"

namespace {

using namespace tv;

// The dialog lies at (5,3) of the desktop, which starts on screen row 1.
constexpr TPoint dialogOrigin{5, 4};
constexpr int displayRow = dialogOrigin.y + 2;

// Where a click presses the button at column col, row row of the keypad.
TPoint buttonFace(int col, int row) { return {dialogOrigin.x + 3 + col * 5 + 2, dialogOrigin.y + 4 + row * 2}; }

// Runs the calculator on the queued input (then Esc) and returns what its display
// showed on the screen last.
std::string runCalculator(tvtest::App& app, TCalculator& calc) {
    app.display.pushKey(kbEsc);
    EXPECT_EQ(app.program.deskTop->execView(calc), cmCancel);
    const std::string row = app.display.row(displayRow);
    return row.substr(dialogOrigin.x + 3, 18);
}

std::string rightAligned(const std::string& s) { return std::string(17 - s.size(), ' ') + s + " "; }

TEST(Calculator, KeySequencesAndWhatTheDisplayShows) {
    struct Case {
        std::string keys;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"12+3=", "15"},
        {"2+3*4=", "20"},
        {"1.5*2\r", "3"},
        {"200+10%", "20"},
        {"9_", "-9"},
        {"123\b", "12"},
        {"7/0=", "Error"},
        {"7/0=C", "0"},
        {"0.12345678901234_", "-0.12345678901234"},  // the widest display
    };
    for (const Case& c : cases) {
        tvtest::App app;
        TCalculator calc;
        for (char k : c.keys) {
            if (k == '\r')
                app.display.pushKey(kbEnter);
            else if (k == '\b')
                app.display.pushKey(kbBack);
            else
                app.display.pushText(std::string(1, k));
        }
        EXPECT_EQ(runCalculator(app, calc), rightAligned(c.shown)) << c.keys;
        EXPECT_EQ(calc.display->engine.display(), c.shown) << c.keys;
    }
}

TEST(Calculator, ClicksOnTheButtonsWorkLikeTheirKeys) {
    tvtest::App app;
    TCalculator calc;
    // 1 2 ± + 3 = gives -9.
    for (TPoint p : {buttonFace(0, 3), buttonFace(1, 3), buttonFace(3, 0), buttonFace(3, 4),
                     buttonFace(2, 3), buttonFace(2, 4)})
        app.display.pushClick(p);
    EXPECT_EQ(runCalculator(app, calc), rightAligned("-9"));

    tvtest::App again;
    TCalculator calc2;
    for (TPoint p : {buttonFace(0, 3), buttonFace(1, 3), buttonFace(1, 0), buttonFace(3, 1),
                     buttonFace(1, 4), buttonFace(1, 2), buttonFace(2, 4)})
        again.display.pushClick(p);
    // 1 2 ← leaves 1; ÷ . 5 = divides it by 0.5.
    EXPECT_EQ(runCalculator(again, calc2), rightAligned("2"));
    // The focus stayed on the display throughout.
    EXPECT_EQ(calc2.current, calc2.display);
}

}  // namespace
