#pragma once
// The calculator: a dialog with a 15-digit display and twenty buttons (C clear, ←
// erase the last digit, % per cent, ± change sign, the digits and the point, ÷ * - +
// and =). The display holds the focus and takes the calculator's keys from the
// keyboard (see CalcEngine::press: Enter counts as =, Backspace as ←); a click on a
// button does the same as its key. Esc or the close icon ends the dialog.
//
//   app.executeDialog(std::make_unique<TCalculator>(), nullptr);
#include <string>

#include "platform/tv/calcengine.h"
#include "platform/tv/dialog.h"

namespace tv {

class TCalcDisplay : public TView {
public:
    explicit TCalcDisplay(const TRect& bounds);

    void draw() override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;

    // One key of the calculator; false for a key it does not use.
    bool calcKey(std::uint8_t key);

    CalcEngine engine;
};

class TCalculator : public TDialog {
public:
    // The buttons broadcast this command to the dialog, naming themselves.
    static constexpr Command cmCalcButton = 1040;

    TCalculator();

    TCalcDisplay* display = nullptr;  // owned by the dialog
};

}  // namespace tv
