#pragma once
// TScrollBar: a vertical (one column wide) or horizontal (one row high) bar showing
// value within minVal..maxVal by the position of its thumb. Clicks on the arrows step
// by arStep, clicks on the page areas by pgStep, dragging the thumb sets the value;
// every change of value is broadcast to the owner as cmScrollBarChanged (infoPtr: the
// bar). The bar is not selectable: it takes keys only when its owner asks for it with
// ofPreProcess or ofPostProcess (see sbHandleKeyboard) - Up/Down/PgUp/PgDn and
// Ctrl+PgUp/Ctrl+PgDn when vertical, Left/Right, Ctrl+Left/Ctrl+Right, Home/End when
// horizontal.
#include <array>
#include <cstdint>

#include "platform/tv/view.h"

namespace tv {

class TWindow;

// The parts of a bar, as getPartCode reports them.
enum : int {
    sbLeftArrow = 0, sbRightArrow = 1, sbPageLeft = 2, sbPageRight = 3,
    sbUpArrow = 4, sbDownArrow = 5, sbPageUp = 6, sbPageDown = 7, sbIndicator = 8,
};

// Options of standardScrollBar.
enum : std::uint16_t { sbHorizontal = 0x0000, sbVertical = 0x0001, sbHandleKeyboard = 0x0002 };

class TScrollBar : public TView {
public:
    explicit TScrollBar(const TRect& bounds);

    void draw() override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;

    // Sets everything at once: the range is widened to hold aMin..aMax and the value
    // limited to it; redraws on a change and broadcasts a change of value.
    void setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);
    void setRange(int aMin, int aMax) { setParams(value, aMin, aMax, pgStep, arStep); }
    void setStep(int aPgStep, int aArStep) { setParams(value, minVal, maxVal, aPgStep, aArStep); }
    void setValue(int aValue) { setParams(aValue, minVal, maxVal, pgStep, arStep); }

    // The thumb's position along the bar (1..length-2) and the bar's length.
    int getPos() const;
    int getSize() const;
    // The part under the mouse (local coordinates), or -1 outside the bar.
    int getPartCode(TPoint mouse) const;
    // The step a click on part makes (negative towards the start).
    int scrollStep(int part) const;

    int value = 0;
    int minVal = 0;
    int maxVal = 0;
    int pgStep = 1;
    int arStep = 1;

private:
    bool vertical() const { return size.x == 1; }
    void drawPos(int pos);
    void dragThumb(TEvent& event);
    bool keyStep(KeyCode key);

    // Start arrow, end arrow, page area, thumb, the bar of an empty range.
    std::array<std::uint8_t, 5> chars;
};

// A scroll bar along the right (sbVertical) or bottom edge of window's frame, inserted
// into the window; sbHandleKeyboard lets it take its keys after the focused view.
TScrollBar* standardScrollBar(TWindow& window, std::uint16_t aOptions);

}  // namespace tv
