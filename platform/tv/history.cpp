/*
 * Draws a small button beside an input line and drops down a window with the line's earlier texts.
 * A click on it, or Down in the focused line, records the current text, runs the window modally
 * and puts a chosen entry into the line. Broadcasts make it record the text without opening
 * anything.
 */
#include "platform/tv/history.h"

#include "platform/tv/group.h"
#include "platform/tv/historylist.h"
#include "platform/tv/historywindow.h"
#include "platform/tv/inputline.h"

namespace tv {

namespace {

// Arrow, sides.
const TPalette cpHistory = "\x16\x17";

constexpr std::string_view icon = "\xDE~\x19~\xDD";
// The window shows this many entries below the line.
constexpr int dropRows = 7;

}  // namespace

THistory::THistory(const TRect& bounds, TInputLine* aLink, THistoryLists& aLists,
                   std::uint16_t aHistoryId)
    : TView(bounds), link(aLink), lists(aLists), historyId(aHistoryId) {
    // Post-processing lets the button see Down after the focused input line has passed it up; the
    // broadcast mask is needed for recording.
    options |= ofPostProcess;
    eventMask |= evBroadcast;
}

const TPalette& THistory::getPalette() const { return cpHistory; }

void THistory::draw() {
    TDrawBuffer b;
    b.moveCStr(0, icon, getColor(0x0102));
    writeLine(0, 0, size.x, 1, b);
}

void THistory::recordHistory() {
    if (link) lists.add(historyId, link->data);
}

// Needs both link and owner, which handleEvent has checked.
void THistory::dropDown() {
    recordHistory();
    // The window covers the line with a margin for its frame: a line at (10,5)-(30,6) gives
    // (9,4)-(31,12) if the owner has room. The last step, after clipping, keeps the owner's bottom
    // row uncovered.
    TRect r = link->getBounds();
    --r.a.x;
    ++r.b.x;
    --r.a.y;
    r.b.y += dropRows;
    r.intersect(owner->getExtent());
    --r.b.y;
    THistoryWindow window(r, lists.entries(historyId), link->textForm == TInputLine::TextForm::fileName);
    // The line's own text has just become the first entry: offer the one before it.
    if (!link->data.empty() && window.viewer->range > 1) window.viewer->focusItem(1);
    if (owner->execView(window) == cmOK) {
        link->setText(window.getSelection());
    }
}

void THistory::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (!link || !owner) return;
    const bool downKey = event.what == evKeyDown && event.keyDown.keyCode == kbDown &&
                         (link->state & sfFocused);
    if (event.what == evMouseDown || downKey) {
        // If the line cannot take the focus the list stays closed, but the event is used up all
        // the same.
        if (link->focus()) dropDown();
        clearEvent(event);
    } else if (event.what == evBroadcast) {
        if ((event.message.command == cmReleasedFocus && event.message.infoPtr == link) ||
            event.message.command == cmRecordHistory)
            recordHistory();
    }
}

}  // namespace tv
