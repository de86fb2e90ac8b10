#pragma once
// The remote terminal's Dice window interior, which also sends each result it shows
// while Auto Send Dice is on, and the "Connect" box shown during the handshake.
#include <functional>
#include <memory>
#include <string>

#include "dice/ui/dicewininterior.h"
#include "platform/tv/dialog.h"

namespace remote {

class TREMOTEDICEINTERIOR : public dice::TDICEWININTERIOR {
public:
    // shown runs after each redraw on CMSHOWDICE (the automatic sending).
    TREMOTEDICEINTERIOR(const tv::TRect& bounds, const dice::TDICERESULT& result, std::function<void()> shown)
        : dice::TDICEWININTERIOR(bounds, result), shown_(std::move(shown)) {}
    void handleEvent(tv::TEvent& event) override;

private:
    std::function<void()> shown_;
};

// A dialog 40 by 11, centred on the desktop, with text over its inner area less the
// bottom three lines (where a button may go). Character 3 centres a line.
std::unique_ptr<tv::TDialog> makeTextBox(std::string title, std::string text);

// "Connect": the text box without buttons, "Attempting to Establish", "A Remote Link"
// and "Please Wait".
std::unique_ptr<tv::TDialog> makeConnectBox();

}  // namespace remote
