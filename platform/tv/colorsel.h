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

#include "platform/tv/dialog.h"
#include "platform/tv/listviewer.h"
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

// The group names; focusing a group broadcasts cmNewColorItem with its index.
class TColorGroupList : public TListViewer {
public:
    // groups must outlive the list (the dialog holds them).
    TColorGroupList(const TRect& bounds, TScrollBar* vScrollBar,
                    const std::vector<TColorGroup>& groups);
    std::string getText(int item, int maxLen) const override;
    void focusItem(int item) override;

private:
    const std::vector<TColorGroup>& groups_;
};

// The items of one group; focusing an item broadcasts cmNewColorIndex with its
// palette entry.
class TColorItemList : public TListViewer {
public:
    TColorItemList(const TRect& bounds, TScrollBar* vScrollBar);
    // Shows the items of group (which must outlive the list) and focuses the first.
    void setGroup(const TColorGroup& group);
    std::string getText(int item, int maxLen) const override;
    void focusItem(int item) override;

private:
    const TColorGroup* group_ = nullptr;
};

// The dialog "Colors". It starts on the first item of the first group; the pickers
// edit that item's entry of its own copy of the palette.
class TColorDialog : public TDialog {
public:
    // backgroundColours is 8 (the blink bit stays clear) or 16.
    TColorDialog(const TPalette& palette, std::vector<TColorGroup> groups,
                 int backgroundColours = 8);

    void handleEvent(TEvent& event) override;
    std::size_t dataSize() const override { return 1; }
    void getData(TDataRecord& rec, std::size_t& pos) override;
    void setData(const TDataRecord& rec, std::size_t& pos) override;

    const TPalette& palette() const { return palette_; }

private:
    bool entryExists() const;
    // Makes index the entry being edited and shows its colours in the pickers and the
    // sample.
    void showEntry(std::uint8_t index);
    // Sets the bits of the current entry selected by mask to value.
    void editEntry(std::uint8_t mask, std::uint8_t value);

    TPalette palette_;
    std::vector<TColorGroup> groups_;
    std::uint8_t index_ = 0;
    TColorItemList* itemList_;
    TColorDisplay* display_;
};

}  // namespace tv
