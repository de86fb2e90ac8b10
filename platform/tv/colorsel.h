#pragma once
// The colour selection dialog and its parts. The dialog edits a copy of a palette of
// attribute bytes (background * 16 + foreground): a list of groups, the items of the
// chosen group (each names one palette entry), a foreground picker of 16 colours, a
// background picker of 8 or 16, and a sample text in the chosen item's colours.
// Its data record is one text field: the palette bytes. It is loaded with the palette
// to edit and, unless cancelled, reads back the edited one.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tv/view.h"

namespace tv {

// Broadcasts among the parts of the dialog. infoLong carries the value.
enum : Command {
    cmColorForegroundChanged = 71,  // a picker chose a colour (0..15)
    cmColorBackgroundChanged = 72,
    cmColorSet = 73,       // the pickers show this attribute
    cmNewColorItem = 74,   // the item list shows the items of group infoLong
    cmNewColorIndex = 75,  // the item list focused the item of palette entry infoLong
};

// One colour item: the text in the item list and the 1-based palette entry it edits.
struct TColorItem {
    std::string name;
    std::uint8_t index = 0;
};

struct TColorGroup {
    std::string name;
    std::vector<TColorItem> items;
};

// A grid of colours, four per row and three cells per colour; the chosen one carries a
// marker. Arrows, a click or a drag choose; each choice is broadcast to the owner as
// cmColorForegroundChanged or cmColorBackgroundChanged. It follows cmColorSet.
class TColorSelector : public TView {
public:
    enum class Kind { foreground, background };
    static constexpr int columns = 4;
    static constexpr int cellWidth = 3;

    // The bounds should be 12 columns wide and colours / 4 rows high.
    TColorSelector(const TRect& bounds, Kind kind, int colours = 16);

    void draw() override;
    void handleEvent(TEvent& event) override;

    std::uint8_t color() const { return color_; }
    // Shows colour c (kept within the grid) without broadcasting it.
    void setColor(std::uint8_t c);

private:
    void choose(int c);

    Kind kind_;
    int colours_;
    std::uint8_t color_ = 0;
};

// The sample: its text repeated over the view, drawn in the attribute it was given
// rather than through the palettes, so that it shows exactly the colour being edited.
class TColorDisplay : public TView {
public:
    TColorDisplay(const TRect& bounds, std::string text);

    void draw() override;
    void setColor(std::uint8_t attr);
    std::uint8_t color() const { return attr_; }

private:
    std::string text_;
    std::uint8_t attr_ = 0x07;
};

}  // namespace tv
