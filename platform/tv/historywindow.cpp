/*
 * Lists earlier entries in a small window that is run modally. The viewer ends the modal state
 * itself, with cmOK on Enter or a double click and cmCancel on Esc or a cancel command. After cmOK
 * the caller reads the focused entry through getSelection.
 */
#include "platform/tv/historywindow.h"

#include <limits>
#include <memory>

#include "platform/tv/cp437.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

// List normal (twice), focused, selected, divider.
const TPalette cpHistoryViewer = "\x06\x06\x07\x06\x06";
// Frame passive and active, frame icon, scroll bar page and icons, list normal and
// selected: entries of the dialog the window drops down in.
const TPalette cpHistoryWindow = "\x13\x13\x15\x18\x17\x13\x14";

}  // namespace

THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* aHScrollBar,
                               TScrollBar* aVScrollBar, std::vector<std::string> entries, bool names)
    : TListViewer(bounds, 1, aHScrollBar, aVScrollBar), entries_(std::move(entries)), names_(names) {
    showFromStart(static_cast<int>(entries_.size()));
    if (hScrollBar) {
        std::size_t widest = 0;
        for (int i = 0; i < range; ++i) widest = std::max(widest, getText(i, std::numeric_limits<int>::max()).size());
        // The widest entry less the view's width, plus 3: 40 characters in a view of 20 columns
        // give a range up to 23.
        hScrollBar->setRange(0, static_cast<int>(widest) - size.x + 3);
    }
}

const TPalette& THistoryViewer::getPalette() const { return cpHistoryViewer; }

// An index outside the list gives an empty text, which also covers an empty list.
std::string THistoryViewer::entry(int item) const {
    return item >= 0 && item < static_cast<int>(entries_.size()) ? entries_[static_cast<std::size_t>(item)] : "";
}

std::string THistoryViewer::getText(int item, int maxLen) const {
    // Only the displayed form is converted; entry still returns the text as recorded, and that is
    // what a choice hands back.
    const std::string shown = names_ ? cp437::nameGlyphs(entry(item)) : entry(item);
    // A negative length would become huge when cast, so it counts as 0.
    return shown.substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
}

void THistoryViewer::handleEvent(TEvent& event) {
    // Noted before the base class handles the event, as that may clear it. The modal state ends
    // only afterwards, so the clicked item can take the focus first.
    const bool doubleClick = event.what == evMouseDown && (event.mouse.eventFlags & meDoubleClick);
    if (event.what == evKeyDown && event.keyDown.keyCode == kbEnter) {
        endModal(cmOK);
        clearEvent(event);
        return;
    }
    if ((event.what == evKeyDown && event.keyDown.keyCode == kbEsc) ||
        (event.what == evCommand && event.message.command == cmCancel)) {
        endModal(cmCancel);
        clearEvent(event);
        return;
    }
    TListViewer::handleEvent(event);
    if (doubleClick) endModal(cmOK);
}

THistoryWindow::THistoryWindow(const TRect& bounds, std::vector<std::string> entries, bool names)
    : TWindow(bounds, "", wnNoNumber) {
    // Plain assignment drops the other window flags, leaving a window that can only be closed.
    flags = wfClose;
    TScrollBar* h = standardScrollBar(*this, sbHorizontal | sbHandleKeyboard);
    TScrollBar* v = standardScrollBar(*this, sbVertical | sbHandleKeyboard);
    TRect r = getExtent();
    r.grow(-1, -1);
    viewer = insert(std::make_unique<THistoryViewer>(r, h, v, std::move(entries), names));
}

const TPalette& THistoryWindow::getPalette() const { return cpHistoryWindow; }

// The entry goes back whole: the line it is chosen for cuts it to its own length.
std::string THistoryWindow::getSelection() const { return viewer->entry(viewer->focused); }

}  // namespace tv
