#pragma once
// TListBox: a list viewer over a list of strings that it keeps, or over the texts of a
// provider that the caller keeps (a roster shown by name). Its data field is a
// TListBoxData: the items shown and the focused index.
#include <string>
#include <vector>

#include "platform/tv/listviewer.h"

namespace tv {

// The items of a list box that shows someone else's list.
class TListProvider {
public:
    virtual ~TListProvider() = default;
    virtual int itemCount() const = 0;
    virtual std::string itemText(int index) const = 0;
};

class TListBox : public TListViewer {
public:
    // One vertical scroll bar (a sibling, not owned; may be nullptr).
    TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar);

    std::string getText(int item, int maxLen) const override;

    // Shows items (the list box keeps them), focusing the first.
    void newList(std::vector<std::string> items);
    // Shows provider's items (the provider must outlive its use here; nullptr: none),
    // focusing the first.
    void newList(const TListProvider* provider);
    // Takes the provider's item count again after its list changed, keeping the focus
    // within it, and redraws.
    void refresh();

    std::size_t dataSize() const override { return 1; }
    // Writes the items shown and the focused index.
    void getData(TDataRecord& rec, std::size_t& pos) override;
    // Shows the record's items (the provider, if any, is let go) and focuses its index.
    void setData(const TDataRecord& rec, std::size_t& pos) override;

private:
    int itemCount() const;

    std::vector<std::string> items_;
    const TListProvider* provider_ = nullptr;
};

}  // namespace tv
