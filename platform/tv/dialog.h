#pragma once
// TDialog: a window in the gray dialog colours, usually run modally. Enter broadcasts
// cmDefault (the default button presses itself), Esc ends the run with cmCancel, and
// cmOK / cmCancel / cmYes / cmNo end a modal run with that command. Tab and Shift+Tab
// move the focus through the selectable controls in the order they were inserted; the
// controls themselves answer their hot keys (Alt+letter, or the plain letter when the
// focused control has not taken it).
#include <string>

#include "platform/tv/window.h"

namespace tv {

class TDialog : public TWindow {
public:
    TDialog(const TRect& bounds, std::string title);

    const TPalette& getPalette() const override;
    void handleEvent(TEvent& event) override;
    // Cancelling is always allowed; any other command asks every control.
    bool valid(Command command) override;
};

}  // namespace tv
