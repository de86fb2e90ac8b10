#pragma once
// TFrame: the border of a TWindow. Double lines while the window is active, single
// lines otherwise; the title centred on the top line, the window number at its right,
// the close icon at the left and the zoom icon at the right when the flags allow them.
// Clicks on the icons post cmClose / cmZoom; dragging the top line moves the window
// (wfMove), dragging the bottom-right corner resizes it (wfGrow).
#include "platform/tv/view.h"

namespace tv {

class TWindow;

class TFrame : public TView {
public:
    explicit TFrame(const TRect& bounds);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    const TPalette& getPalette() const override;

private:
    TWindow* window() const;
    void dragWindow(TEvent& event, std::uint8_t mode);
};

}  // namespace tv
