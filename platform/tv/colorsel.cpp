/*
 * Edits palette attributes through views that talk by broadcasts to their owner. Focusing a group
 * makes the dialog hand that group to the item list; focusing an item makes the dialog load its
 * palette entry, update the sample and broadcast cmColorSet to the pickers. In the other direction
 * a picker's choice reaches editEntry, which changes half of the attribute byte and repaints the
 * sample. The dialog's palette_ and index_ are the state these steps share, and the lists refer
 * directly into its groups_.
 */
#include "platform/tv/colorsel.h"

#include <algorithm>

#include "platform/tv/button.h"
#include "platform/tv/group.h"
#include "platform/tv/label.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

// A full block shows the attribute's foreground half, so a colour number 0..15 can serve as the
// attribute as it is.
constexpr std::uint8_t fullBlock = 0xDB;
constexpr std::uint8_t marker = 0x08;  // inverse bullet
constexpr std::uint8_t markerOnBlack = 0x70;  // black on black would hide the marker

constexpr std::string_view sampleText = "Text ";

// A list's item text cut to what it may show.
std::string cut(const std::string& text, int maxLen) {
    // A negative maxLen becomes 0; converted straight to size_t it would be a huge length and
    // return the whole text.
    return text.substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
}

}  // namespace

// ---- TColorSelector ----

TColorSelector::TColorSelector(const TRect& bounds, Kind kind, int colours)
    : TView(bounds), kind_(kind), colours_(colours == 8 ? 8 : 16) {
    options |= ofSelectable | ofFirstClick | ofFramed;
    // Needed for cmColorSet, which arrives as a broadcast.
    eventMask |= evBroadcast;
}

void TColorSelector::draw() {
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', 0x70, size.x);
        for (int x = 0; x < columns; ++x) {
            const int c = y * columns + x;
            if (c >= colours_) break;
            b.moveChar(x * cellWidth, fullBlock, static_cast<std::uint8_t>(c), cellWidth);
            // The marker takes the middle of the three cells. Colour 6 is at row 1, position 2, so
            // it fills columns 6 to 8 with the marker in column 7.
            if (c == color_)
                b.moveChar(x * cellWidth + 1, marker,
                           c == 0 ? markerOnBlack : static_cast<std::uint8_t>(c), 1);
        }
        writeLine(0, y, size.x, 1, b);
    }
}

void TColorSelector::setColor(std::uint8_t c) {
    // Wraps a number beyond the grid: background 12 shows as 12 % 8 = 4 in an 8-colour picker.
    // Staying silent here matters, since cmColorSet ends in this method and a broadcast would be
    // taken as a new choice and edit the palette.
    color_ = static_cast<std::uint8_t>(c % colours_);
    drawView();
}

void TColorSelector::choose(int c) {
    // C++ keeps the sign of a negative remainder, so colours_ is added and the remainder taken
    // again. Up from colour 1 among 16 gives -3, then 13; Right from 15 gives 0.
    setColor(static_cast<std::uint8_t>((c % colours_ + colours_) % colours_));
    message(owner, evBroadcast,
            kind_ == Kind::foreground ? cmColorForegroundChanged : cmColorBackgroundChanged,
            nullptr, color_);
}

void TColorSelector::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        followMouse(event, [&](const TEvent& e) {
            const TPoint p = makeLocal(e.mouse.where);
            if (!getExtent().contains(p)) return;
            // Columns to the right of the grid count as its last colour in that row.
            const int c = p.y * columns + std::min(p.x / cellWidth, columns - 1);
            // Skipping the colour already shown keeps a drag within one cell from repeating the
            // broadcast.
            if (c < colours_ && c != color_) choose(c);
        });
        clearEvent(event);
        break;
    case evKeyDown: {
        int step = 0;
        switch (event.keyDown.keyCode) {
        case kbLeft: step = -1; break;
        case kbRight: step = 1; break;
        case kbUp: step = -columns; break;
        case kbDown: step = columns; break;
        // Other keys return without clearEvent, so they remain available to other views.
        default: return;
        }
        choose(color_ + step);
        clearEvent(event);
        break;
    }
    case evBroadcast:
        if (event.message.command == cmColorSet) {
            const auto attr = static_cast<std::uint8_t>(event.message.infoLong);
            // Attribute 0x1E sets the foreground picker to 14 and the background picker to 1. The
            // event is not cleared, because both pickers have to receive it.
            setColor(kind_ == Kind::foreground ? attr & 0x0F : attr >> 4);
        }
        break;
    default:
        break;
    }
}

// ---- TColorDisplay ----

TColorDisplay::TColorDisplay(const TRect& bounds, std::string text)
    : TView(bounds), text_(std::move(text)) {}

void TColorDisplay::draw() {
    TDrawBuffer b;
    b.moveChar(0, ' ', attr_, size.x);
    // An empty text would make the step 0 and the loop endless.
    if (!text_.empty())
        for (int x = 0; x < size.x; x += static_cast<int>(text_.size())) b.moveStr(x, text_, attr_);
    writeLine(0, 0, size.x, size.y, b);
}

void TColorDisplay::setColor(std::uint8_t attr) {
    attr_ = attr;
    drawView();
}

// ---- TColorGroupList, TColorItemList ----

TColorGroupList::TColorGroupList(const TRect& bounds, TScrollBar* vScrollBar,
                                 const std::vector<TColorGroup>& groups)
    : TListViewer(bounds, 1, nullptr, vScrollBar), groups_(groups) {
    setRange(static_cast<int>(groups_.size()));
}

std::string TColorGroupList::getText(int item, int maxLen) const {
    return cut(groups_[static_cast<std::size_t>(item)].name, maxLen);
}

void TColorGroupList::focusItem(int item) {
    TListViewer::focusItem(item);
    // The index is not checked here; the dialog ignores one outside its groups.
    message(owner, evBroadcast, cmNewColorItem, nullptr, item);
}

TColorItemList::TColorItemList(const TRect& bounds, TScrollBar* vScrollBar)
    : TListViewer(bounds, 1, nullptr, vScrollBar) {}

void TColorItemList::setGroup(const TColorGroup& group) {
    // Must be set before the range and focus change, because getText and focusItem read the items
    // through it.
    group_ = &group;
    setRange(static_cast<int>(group.items.size()));
    focusItemNum(0);
    drawView();
}

std::string TColorItemList::getText(int item, int maxLen) const {
    return cut(group_->items[static_cast<std::size_t>(item)].name, maxLen);
}

void TColorItemList::focusItem(int item) {
    TListViewer::focusItem(item);
    // Before setGroup, or in an empty group, there is no entry to announce.
    if (group_ && item >= 0 && item < range)
        message(owner, evBroadcast, cmNewColorIndex, nullptr,
                group_->items[static_cast<std::size_t>(item)].index);
}

// ---- TColorDialog ----

TColorDialog::TColorDialog(const TPalette& palette, std::vector<TColorGroup> groups,
                           int backgroundColours)
    : TDialog(TRect(0, 0, 61, backgroundColours == 16 ? 20 : 18), "Colors"),
      palette_(palette),
      groups_(std::move(groups)) {
    options |= ofCentered;
    // A 16-colour background picker takes two more rows; what lies below moves down.
    const int below = backgroundColours == 16 ? 2 : 0;

    auto* groupBar = insert(std::make_unique<TScrollBar>(TRect(18, 3, 19, 14)));
    // Takes the member groups_, not the parameter, which has been moved from. The list keeps a
    // reference and itemList_ a pointer into it, so groups_ must not be changed or reallocated
    // while the dialog lives.
    auto* groupList = insert(std::make_unique<TColorGroupList>(TRect(3, 3, 18, 14), groupBar, groups_));
    insert(std::make_unique<TLabel>(TRect(2, 2, 8, 3), "~G~roup", groupList));

    auto* itemBar = insert(std::make_unique<TScrollBar>(TRect(41, 3, 42, 14)));
    itemList_ = insert(std::make_unique<TColorItemList>(TRect(21, 3, 41, 14), itemBar));
    insert(std::make_unique<TLabel>(TRect(20, 2, 25, 3), "~I~tem", itemList_));

    auto* fore = insert(std::make_unique<TColorSelector>(TRect(45, 3, 57, 7),
                                                         TColorSelector::Kind::foreground));
    insert(std::make_unique<TLabel>(TRect(45, 2, 57, 3), "~F~oreground", fore));
    auto* back = insert(std::make_unique<TColorSelector>(
        TRect(45, 9, 57, 11 + below), TColorSelector::Kind::background, backgroundColours));
    insert(std::make_unique<TLabel>(TRect(45, 8, 57, 9), "~B~ackground", back));

    display_ = insert(std::make_unique<TColorDisplay>(TRect(44, 12 + below, 58, 14 + below),
                                                      std::string(sampleText)));
    insert(std::make_unique<TButton>(TRect(36, 15 + below, 46, 17 + below), "O~K~", cmOK,
                                     bfDefault));
    insert(std::make_unique<TButton>(TRect(48, 15 + below, 58, 17 + below), "Cancel", cmCancel,
                                     bfNormal));
    selectNext(false);
    // Has to follow the creation of display_ and the pickers: focusing the first item leads back
    // to showEntry, which writes to display_ and broadcasts to the pickers.
    if (!groups_.empty()) itemList_->setGroup(groups_.front());
}

void TColorDialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what != evBroadcast) return;
    const long value = event.message.infoLong;
    switch (event.message.command) {
    case cmNewColorItem:
        if (value >= 0 && static_cast<std::size_t>(value) < groups_.size())
            itemList_->setGroup(groups_[static_cast<std::size_t>(value)]);
        break;
    case cmNewColorIndex:
        showEntry(static_cast<std::uint8_t>(value));
        break;
    case cmColorForegroundChanged:
        editEntry(0x0F, static_cast<std::uint8_t>(value & 0x0F));
        break;
    case cmColorBackgroundChanged:
        editEntry(0xF0, static_cast<std::uint8_t>((value & 0x0F) << 4));
        break;
    default:
        break;
    }
}

// Entries count from 1, and index_ starts at 0, so nothing can be edited until an item has been
// shown.
bool TColorDialog::entryExists() const { return index_ >= 1 && index_ <= palette_.size(); }

void TColorDialog::showEntry(std::uint8_t index) {
    index_ = index;
    // An item naming an entry the palette does not have shows black and edits nothing.
    const std::uint8_t attr = entryExists() ? palette_[index_] : 0;
    display_->setColor(attr);
    // Sent to the dialog itself so that it reaches the pickers inside; the dialog's own switch has
    // no case for it.
    message(this, evBroadcast, cmColorSet, nullptr, attr);
}

void TColorDialog::editEntry(std::uint8_t mask, std::uint8_t value) {
    if (!entryExists()) return;
    // value must already lie within mask. For entry 0x1E, choosing background 3 gives (0x1E &
    // 0x0F) | 0x30 = 0x3E. No cmColorSet follows, as the picker that chose already shows the
    // colour.
    const auto attr = static_cast<std::uint8_t>((palette_[index_] & ~mask) | value);
    palette_.set(index_, attr);
    display_->setColor(attr);
}

void TColorDialog::getData(TDataRecord& rec, std::size_t& pos) {
    writeField(rec, pos, palette_.bytes());
}

void TColorDialog::setData(const TDataRecord& rec, std::size_t& pos) {
    palette_ = TPalette(readField<std::string>(rec, pos));
    // Keeps the current item but reloads its colours, since pickers and sample still show the old
    // palette. If the new palette is too short for index_, they show black.
    showEntry(index_);
}

}  // namespace tv
