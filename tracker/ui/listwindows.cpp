/*
 * Turns keys, commands and broadcasts that reach the list windows into cursor moves and sequencer
 * calls. A cursor lives in the shared tracker state, not in the window: a key handler changes it
 * there, and the interior shows it at its next redraw, prompted by a broadcast or a direct
 * drawView. In the two character lists cursorKey sees a key first, and its result decides whether
 * the base class, and with it the scroll bar, gets the key too. Commands are applied to the roster
 * index that cursorCharacter finds for the cursor row.
 */
#include "tracker/ui/listwindows.h"

#include <algorithm>

#include "tracker/rows.h"

namespace tracker {

namespace {

// The page steps of the All Characters cursor.
constexpr int allPageUpRows = 15;
constexpr int allPageDownRows = 18;

// The last row a cursor may stand on: the last row in use, or 1 for an empty list.
int lastCursorRow(int nextFree) { return std::max(1, nextFree - 1); }

int cursorUp(int row) { return std::max(1, row - 1); }
// The outer max serves the empty list: nextFree 1 gives min(row + 1, 0) = 0, which is raised to 1.
// With nextFree 6, row 5 stays at 5.
int cursorDown(int row, int nextFree) { return std::max(1, std::min(row + 1, nextFree - 1)); }

// The vertical bar on the window's right edge; it also takes the keys the window leaves.
tv::TScrollBar* listScrollBar(tv::TWindow& window) {
    return tv::standardScrollBar(window, tv::sbVertical | tv::sbHandleKeyboard);
}

}  // namespace

TCHARLISTWINDOW::TCHARLISTWINDOW(const tv::TRect& bounds, std::string title, std::int16_t number,
                                 const TLISTCONTEXT& context)
    : TFIXEDWINDOW(bounds, std::move(title), number, true), context_(context) {}

void TCHARLISTWINDOW::handleEvent(tv::TEvent& event) {
    if (event.what == tv::evKeyDown) {
        // Kept in a local because the event may have been cleared by the time the page keys are
        // tested below.
        const tv::KeyCode key = event.keyDown.keyCode;
        if (cursorKey(key))
            clearEvent(event);
        else
            TFIXEDWINDOW::handleEvent(event);
        // The page keys move the cursor without a redraw broadcast; redraw the list so
        // its highlight follows the cursor even when the view does not scroll.
        if ((key == tv::kbPgUp || key == tv::kbPgDn) && interior_) interior_->drawView();
        // The base class has already been offered the key; falling through would hand it the same
        // event twice.
        return;
    }
    if (event.what == tv::evCommand && cursorCommand(event.message.command)) {
        clearEvent(event);
        return;
    }
    TFIXEDWINDOW::handleEvent(event);
}

bool TCHARLISTWINDOW::cursorCommand(Command command) {
    // Filters first, so that the cursor is looked up just for the commands handled here and the
    // others go on to the base class.
    switch (command) {
    case CMFLAGSEL: case CMPROFILESEL: case CMSTUNSEL: case CMSTUNDAMAGE: case CMENDSPEND:
    case CMCHECKHIT: case CMHOLD:
        break;
    default:
        return false;
    }
    const int c = cursorCharacter();
    TSEQUENCER& sequencer = context_.sequencer;
    switch (command) {
    // Flag and profile are skipped when no character is under the cursor; the remaining calls
    // receive the -1 as it is.
    case CMFLAGSEL: if (c != -1) context_.actions.flagCharacter(c); break;
    case CMPROFILESEL: if (c != -1) context_.actions.showProfile(c); break;
    case CMSTUNSEL: sequencer.QUICKFLAG(c); break;
    case CMSTUNDAMAGE: sequencer.STUNDAMAGE(c); break;
    case CMENDSPEND: sequencer.ENDSPEND(c); break;
    case CMCHECKHIT: context_.actions.checkHit(c); break;
    // CMHOLD is the one command the first switch lets through that has no case of its own here.
    default: sequencer.HOLD(c); break;
    }
    return true;
}

TACTINGWINDOW::TACTINGWINDOW(const tv::TRect& bounds, const TLISTCONTEXT& context)
    : TCHARLISTWINDOW(bounds, "Characters Acting", 1, context) {
    interior_ = insert(std::make_unique<TACTINGINTERIOR>(interiorBounds(), listScrollBar(*this),
                                                         context.state));
}

void TACTINGWINDOW::handleEvent(tv::TEvent& event) {
    // TTESTAPP::reset reaches the sequencer through this broadcast.
    if (event.what == tv::evBroadcast && event.message.command == CMSEGRESET) {
        context_.sequencer.SEGRESET();
        clearEvent(event);
        return;
    }
    TCHARLISTWINDOW::handleEvent(event);
}

bool TACTINGWINDOW::cursorKey(tv::KeyCode key) {
    TTRACKERSTATE& s = context_.state;
    constexpr int page = TACTINGINTERIOR::VISIBLEROWS;
    switch (key) {
    case tv::kbUp:
        // Returning true keeps the arrow from the scroll bar; the view moves only if the CMHOLD
        // broadcast finds the cursor outside it.
        moveCursor(cursorUp(s.ACTSEL), true);
        return true;
    case tv::kbDown:
        moveCursor(cursorDown(s.ACTSEL, s.ACTLINE), true);
        return true;
    case tv::kbPgUp:
        // Returning false lets the scroll bar act on the same key, so the view can page along with
        // the cursor.
        moveCursor(std::max(1, s.ACTSEL - page), false);
        return false;
    case tv::kbPgDn: {
        // At the end of the list the key is consumed, so the bar does not page as well. With
        // ACTLINE 31 the last row is 30: from row 20, 37 > 30 puts the cursor on 30 and stops the
        // key; from row 5 the cursor goes to 22 and the key goes on.
        const bool limited = s.ACTSEL + page > s.ACTLINE - 1;
        moveCursor(limited ? lastCursorRow(s.ACTLINE) : s.ACTSEL + page, false);
        return limited;
    }
    case tv::kbLeft:
        context_.sequencer.STEPSEGMENT("-");
        return true;
    case tv::kbRight:
        context_.sequencer.STEPSEGMENT("+");
        return true;
    default:
        return false;
    }
}

// Sets the cursor, redraws the list when asked and keeps the cursor in view.
void TACTINGWINDOW::moveCursor(int row, bool redrawList) {
    // Set before the broadcasts, because the interior reads ACTSEL when it redraws and scrolls.
    context_.state.ACTSEL = row;
    if (redrawList) context_.desktop.broadcast(CMACTINGMOD);
    context_.desktop.broadcast(CMHOLD);
}

int TACTINGWINDOW::cursorCharacter() const { return ACTINGINDEX(context_.state, context_.state.ACTSEL); }

TALLWINDOW::TALLWINDOW(const tv::TRect& bounds, const TLISTCONTEXT& context)
    : TCHARLISTWINDOW(bounds, "All Characters", 2, context) {
    interior_ = insert(std::make_unique<TALLINTERIOR>(interiorBounds(), listScrollBar(*this),
                                                      context.state));
}

bool TALLWINDOW::cursorKey(tv::KeyCode key) {
    TTRACKERSTATE& s = context_.state;
    switch (key) {
    case tv::kbUp:
        // The arrows redraw the list but, unlike those of TACTINGWINDOW, send no broadcast that
        // scrolls it.
        s.ALLSEL = cursorUp(s.ALLSEL);
        context_.desktop.broadcast(CMALLMOD);
        return true;
    case tv::kbDown:
        s.ALLSEL = cursorDown(s.ALLSEL, s.ALLLINE);
        context_.desktop.broadcast(CMALLMOD);
        return true;
    case tv::kbPgUp:
        s.ALLSEL = std::max(1, s.ALLSEL - allPageUpRows);
        return false;
    case tv::kbPgDn:
        // lastCursorRow is at least 1, which keeps the bounds of clamp in order even for an empty
        // list. With ALLLINE 11, row 5 gives 23, cut to 10.
        s.ALLSEL = std::clamp(s.ALLSEL + allPageDownRows, 1, lastCursorRow(s.ALLLINE));
        return false;
    default:
        return false;
    }
}

int TALLWINDOW::cursorCharacter() const { return ALLINDEX(context_.state, context_.state.ALLSEL); }

THOLDINGWINDOW::THOLDINGWINDOW(const tv::TRect& bounds, const TLISTCONTEXT& context)
    : TFIXEDWINDOW(bounds, "Holding", 3, false), context_(context) {
    insert(std::make_unique<THOLDINGINTERIOR>(interiorBounds(), listScrollBar(*this), context.state));
}

void THOLDINGWINDOW::handleEvent(tv::TEvent& event) {
    TTRACKERSTATE& s = context_.state;
    // Only the arrows move this cursor; the page keys go to the base class and leave HOLDSEL
    // alone.
    if (event.what == tv::evKeyDown &&
        (event.keyDown.keyCode == tv::kbUp || event.keyDown.keyCode == tv::kbDown)) {
        s.HOLDSEL = event.keyDown.keyCode == tv::kbUp ? cursorUp(s.HOLDSEL) : cursorDown(s.HOLDSEL, s.HOLDLINE);
        context_.desktop.broadcast(CMHOLDINGMOD);
        clearEvent(event);
        return;
    }
    if (event.what == tv::evBroadcast && event.message.command == CMCLEARHOLDS) {
        context_.sequencer.CLEARHOLDS();
        clearEvent(event);
        return;
    }
    TFIXEDWINDOW::handleEvent(event);
}

TPLAYERWINDOW::TPLAYERWINDOW(const tv::TRect& bounds, TTRACKERSTATE& state)
    : TFIXEDWINDOW(bounds, "Players", 4, false) {
    insert(std::make_unique<TPLAYERINTERIOR>(interiorBounds(), listScrollBar(*this), state));
}

}  // namespace tracker
