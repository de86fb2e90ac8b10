#pragma once
// TCluster: a group of items ("~P~assword Protect") laid out in columns of the view's
// height, with a cursor on one item (sel). Up/Down (and Left/Right between columns)
// move the cursor, Space presses the item under it, an item's hot key (Alt+letter, or
// the plain letter when the focused control has not taken it or the cluster has the
// focus) focuses the cluster and presses that item, and a click presses the item
// under the mouse when released there. TCheckBoxes toggles one bit per item; in
// TRadioButtons exactly one item is chosen and moving the cursor chooses. The data
// field is value as a 16-bit number: the bit mask, or the chosen index.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tv/view.h"

namespace tv {

class TCluster : public TView {
public:
    TCluster(const TRect& bounds, std::vector<std::string> items);

    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    const TPalette& getPalette() const override;

    std::size_t dataSize() const override { return 1; }
    void getData(TDataRecord& rec, std::size_t& pos) override;
    void setData(const TDataRecord& rec, std::size_t& pos) override;

    // Whether item is marked (checked / chosen).
    virtual bool mark(int item) const = 0;
    // What pressing item does.
    virtual void press(int item) = 0;
    // What moving the cursor onto item does (nothing for check boxes).
    virtual void movedTo(int item) { (void)item; }

    int count() const { return static_cast<int>(strings.size()); }

    std::uint16_t value = 0;
    int sel = 0;
    std::vector<std::string> strings;

protected:
    // Draws every item as icon (" [ ] ") with marker[mark] at its third column.
    void drawBox(std::string_view icon, std::string_view marker);

private:
    int column(int item) const;
    int row(int item) const { return size.y > 0 ? item % size.y : 0; }
    // The item at p (local coordinates), or -1.
    int findSel(TPoint p) const;
    int firstOfNextRow(int item) const;
    int lastOfPrevRow(int item) const;
    void moveSel(int item);
    bool arrowKey(KeyCode key);
    bool hotKeys(TEvent& event);
};

class TCheckBoxes : public TCluster {
public:
    using TCluster::TCluster;
    void draw() override;
    bool mark(int item) const override;
    void press(int item) override;
};

class TRadioButtons : public TCluster {
public:
    using TCluster::TCluster;
    void draw() override;
    bool mark(int item) const override;
    void press(int item) override;
    void movedTo(int item) override;
    // Also puts the cursor on the chosen item.
    void setData(const TDataRecord& rec, std::size_t& pos) override;
};

}  // namespace tv
