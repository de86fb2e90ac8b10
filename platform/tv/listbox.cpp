/*
 * Feeds the list viewer from one of two sources: strings held here or a provider's texts. Either
 * newList replaces the other source before the count is taken, since itemCount() prefers a
 * provider whenever one is set.
 */
#include "platform/tv/listbox.h"

namespace tv {

TListBox::TListBox(const TRect& bounds, int aNumCols, TScrollBar* aVScrollBar)
    : TListViewer(bounds, aNumCols, nullptr, aVScrollBar) {
    setRange(0);
}

int TListBox::itemCount() const {
    return provider_ ? provider_->itemCount() : static_cast<int>(items_.size());
}

std::string TListBox::getText(int item, int maxLen) const {
    if (item < 0 || item >= itemCount()) return {};
    std::string text = provider_ ? provider_->itemText(item) : items_[static_cast<std::size_t>(item)];
    // A negative maxLen means no limit; getData passes -1 so that the record gets uncut texts.
    if (maxLen >= 0 && text.size() > static_cast<std::size_t>(maxLen)) text.resize(static_cast<std::size_t>(maxLen));
    return text;
}

void TListBox::newList(std::vector<std::string> items) {
    provider_ = nullptr;
    items_ = std::move(items);
    showFromStart(itemCount());
}

void TListBox::newList(const TListProvider* provider) {
    items_.clear();
    provider_ = provider;
    showFromStart(itemCount());
}

void TListBox::refresh() {
    setRange(itemCount());
    // Focusing again scrolls the item into view; with an empty list this does nothing.
    focusItemNum(focused);
}

void TListBox::getData(TDataRecord& rec, std::size_t& pos) {
    TListBoxData data;
    for (int i = 0; i < range; ++i) data.items.push_back(getText(i, -1));
    data.selection = focused;
    writeField(rec, pos, std::move(data));
}

void TListBox::setData(const TDataRecord& rec, std::size_t& pos) {
    const TListBoxData& data = readField<TListBoxData>(rec, pos);
    newList(data.items);
    // The selection comes after newList, which has just focused item 0.
    focusItemNum(data.selection);
}

}  // namespace tv
