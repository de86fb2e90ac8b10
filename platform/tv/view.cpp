/*
 * Holds the basic behaviour of a view: its place in its owner, its state flags, its position among
 * its siblings and its handling of events and commands. Positions are relative to the owner, so
 * conversions walk the owner chain. Moves and resizes come together in locate(), which applies the
 * size limits, calls changeBounds() and has the owner repaint what was uncovered. Events are asked
 * of the owner; the screen and the set of enabled commands belong to the root. Without an owner or
 * a command state, these calls fall back to harmless defaults.
 */
#include "platform/tv/view.h"

#include <algorithm>
#include <climits>

#include "platform/tv/group.h"

namespace tv {

namespace {

// If lo exceeds hi, lo wins: range(5, 8, 3) is 8.
int range(int value, int lo, int hi) { return std::max(lo, std::min(value, hi)); }

// Keeps bounds' top-left corner and brings its size within v's size limits.
void fitSizeLimits(TView& v, TRect& bounds) {
    TPoint minLim, maxLim;
    v.sizeLimits(minLim, maxLim);
    bounds.b.x = bounds.a.x + range(bounds.width(), minLim.x, maxLim.x);
    bounds.b.y = bounds.a.y + range(bounds.height(), minLim.y, maxLim.y);
}

}  // namespace

TView::TView(const TRect& bounds) { setBounds(bounds); }

void TView::setBounds(const TRect& bounds) {
    origin = bounds.a;
    size = bounds.b - bounds.a;
}

void TView::changeBounds(const TRect& bounds) {
    setBounds(bounds);
    drawView();
}

// bounds is output only: it starts as the present bounds, and edges without a grow flag stay where
// they are. delta is the change in the owner's size.
void TView::calcBounds(TRect& bounds, TPoint delta) {
    bounds = getBounds();
    auto grow = [this](int& edge, int s, int d) {
        if (growMode & gfGrowRel) {
            // Taking s as the owner's size after the change, s - d is the size before it, and the
            // edge keeps its share. Edge 20 in an owner grown from 80 to 100 gives (2000 + 40) /
            // 80 = 25; the added 40 rounds to the nearest cell. When s equals d the old size was
            // 0, and the test avoids dividing by it.
            if (s != d) edge = (edge * s + ((s - d) >> 1)) / (s - d);
        } else {
            edge += d;
        }
    };
    const TPoint os = owner ? owner->size : TPoint{};
    if (growMode & gfGrowLoX) grow(bounds.a.x, os.x, delta.x);
    if (growMode & gfGrowHiX) grow(bounds.b.x, os.x, delta.x);
    if (growMode & gfGrowLoY) grow(bounds.a.y, os.y, delta.y);
    if (growMode & gfGrowHiY) grow(bounds.b.y, os.y, delta.y);
    fitSizeLimits(*this, bounds);
}

void TView::sizeLimits(TPoint& min, TPoint& max) {
    min = {0, 0};
    max = owner ? owner->size : TPoint{INT_MAX, INT_MAX};
}

void TView::locate(TRect bounds) {
    fitSizeLimits(*this, bounds);
    TRect old = getBounds();
    if (bounds == old) return;
    changeBounds(bounds);
    // The owner repaints the area the view has left. With a shadow the area covers the old and new
    // places together, widened by shadowSize, so that the shadow is repainted at both.
    if (owner && (state & sfVisible)) {
        if (state & sfShadow) {
            old.a.x = std::min(old.a.x, bounds.a.x);
            old.a.y = std::min(old.a.y, bounds.a.y);
            old.b.x = std::max(old.b.x, bounds.b.x) + shadowSize.x;
            old.b.y = std::max(old.b.y, bounds.b.y) + shadowSize.y;
        }
        owner->redrawRect(old);
    }
}

// Adds up the origins as far as the root: point (0, 0) of a view at (2, 1) in an owner at (10, 5),
// itself in a root at (0, 0), becomes (12, 6).
TPoint TView::makeGlobal(TPoint source) const {
    for (const TView* v = this; v; v = v->owner) source = source + v->origin;
    return source;
}

TPoint TView::makeLocal(TPoint source) const {
    for (const TView* v = this; v; v = v->owner) source = source - v->origin;
    return source;
}

bool TView::mouseInView(TPoint where) const { return getExtent().contains(makeLocal(where)); }

bool TView::containsMouse(const TEvent& event) const {
    return (state & sfVisible) && mouseInView(event.mouse.where);
}

// Pass one flag at a time: the switch compares aState whole, so a combination changes the bits but
// triggers none of the follow-up work. Without an owner only the bits change.
void TView::setState(std::uint16_t aState, bool enable) {
    if (enable)
        state |= aState;
    else
        state &= static_cast<std::uint16_t>(~aState);
    if (!owner) return;
    switch (aState) {
    case sfVisible:
        // Under an exposed owner sfExposed follows visibility, and it is updated before the view
        // is drawn or hidden.
        if (owner->state & sfExposed) setState(sfExposed, enable);
        if (enable)
            drawShow();
        else
            drawHide();
        if (options & ofSelectable) owner->resetCurrent();
        break;
    case sfCursorVis:
    case sfCursorIns:
        drawCursor();
        break;
    case sfShadow:
        drawUnderView(true);
        break;
    case sfFocused:
        resetCursor();
        // The view goes along as infoPtr, so receivers can tell whose focus changed.
        message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this);
        break;
    default:
        break;
    }
}

void TView::show() {
    if (!(state & sfVisible)) setState(sfVisible, true);
}

void TView::hide() {
    if (state & sfVisible) setState(sfVisible, false);
}

void TView::select() {
    if (!(options & ofSelectable)) return;
    if (options & ofTopSelect) makeFirst();
    // makeFirst() can end in owner->resetCurrent(), so current is looked at only after it.
    if (owner && owner->current != this) owner->setCurrent(this, SelectMode::normalSelect);
}

// Works from the outside in: the owner must get the focus first, then the owner's current view may
// refuse to give it up if it has ofValidate. A refusal returns false before this view is selected,
// but owners that already took the focus keep it.
bool TView::focus() {
    if ((state & (sfSelected | sfModal)) || !owner) return true;
    if (!owner->focus()) return false;
    TView* cur = owner->current;
    if (cur && (cur->options & ofValidate) && !cur->valid(cmReleasedFocus)) return false;
    select();
    return true;
}

void TView::makeFirst() {
    if (owner) putInFrontOf(owner->first());
}

// Moves the view just before target in the owner's list, or to the end when target is null: with
// A, B, C, putting C in front of A gives C, A, B. Nothing happens if it is already there or target
// has another owner.
void TView::putInFrontOf(TView* target) {
    if (!owner || target == this || target == nextView() || (target && target->owner != owner))
        return;
    const TRect area = boundsWithShadow();
    auto& list = owner->children_;
    // The view is erased before target is searched for, because erasing invalidates iterators into
    // the list.
    list.erase(std::find(list.begin(), list.end(), this));
    list.insert(target ? std::find(list.begin(), list.end(), target) : list.end(), this);
    if (state & sfVisible) owner->redrawRect(area);
    if (options & ofSelectable) owner->resetCurrent();
}

void TView::handleEvent(TEvent& event) {
    if (event.what == evMouseDown && !(state & (sfSelected | sfDisabled)) &&
        (options & ofSelectable)) {
        // The click that selects a view is used up by that, unless the view took the focus and has
        // ofFirstClick.
        if (!focus() || !(options & ofFirstClick)) clearEvent(event);
    }
}

void TView::getEvent(TEvent& event) {
    if (owner)
        owner->getEvent(event);
    else
        event = TEvent{};
}

void TView::putEvent(const TEvent& event) {
    if (owner) owner->putEvent(event);
}

// Leaves this view in infoPtr, which is how message() learns who answered.
void TView::clearEvent(TEvent& event) {
    event.what = evNothing;
    event.message.infoPtr = this;
}

// Drops events outside mask until one fits or the button comes up; false means it came up.
bool TView::mouseEvent(TEvent& event, std::uint16_t mask) {
    do {
        getEvent(event);
    } while (!(event.what & (mask | evMouseUp)));
    return event.what != evMouseUp;
}

std::uint16_t TView::getHelpCtx() const {
    return (state & sfDragging) ? std::uint16_t(hcDragging) : helpCtx;
}

bool TView::valid(Command) { return true; }

void TView::endModal(Command command) {
    TView* top = topView();
    // The test against this keeps the call from recursing for ever when the view is itself the
    // modal one.
    if (top && top != this) top->endModal(command);
}

Command TView::execute() { return cmCancel; }

TView* TView::topView() {
    TView* p = this;
    while (p && !(p->state & sfModal)) p = p->owner;
    return p;
}

TView* TView::root() const {
    const TView* p = this;
    while (p->owner) p = p->owner;
    return const_cast<TView*>(p);
}

TScreenBuffer* TView::screen() const { return root()->ownScreen(); }

TCommandState* TView::commandState() const { return root()->ownCommandState(); }

bool TView::commandEnabled(Command command) const {
    const TCommandState* cs = commandState();
    // Without a command state each command counts as enabled, in line with getCommands().
    return !cs || cs->enabled.has(command);
}

void TView::enableCommands(const TCommandSet& commands) {
    if (TCommandState* cs = commandState()) {
        // Compared before the change, so changed is set only when some command really switches.
        // Enabling what is already enabled leaves it alone.
        if ((cs->enabled & commands) != commands) cs->changed = true;
        cs->enabled += commands;
    }
}

void TView::disableCommands(const TCommandSet& commands) {
    if (TCommandState* cs = commandState()) {
        if (!(cs->enabled & commands).isEmpty()) cs->changed = true;
        cs->enabled -= commands;
    }
}

TCommandSet TView::getCommands() const {
    const TCommandState* cs = commandState();
    return cs ? cs->enabled : TCommandSet::all();
}

void TView::setCommands(const TCommandSet& commands) {
    if (TCommandState* cs = commandState()) {
        if (cs->enabled != commands) cs->changed = true;
        cs->enabled = commands;
    }
}

void TView::getData(TDataRecord&, std::size_t&) {}

void TView::setData(const TDataRecord&, std::size_t&) {}

TDataRecord TView::getDataRecord() {
    TDataRecord rec;
    // The position goes by reference, so an override can leave it behind its own data for whatever
    // follows.
    std::size_t pos = 0;
    getData(rec, pos);
    return rec;
}

void TView::setDataRecord(const TDataRecord& rec) {
    std::size_t pos = 0;
    setData(rec, pos);
}

// step runs for the event passed in, for each move and for the release: a press, two moves and a
// release make four calls.
void TView::followMouse(TEvent& event, const std::function<void(const TEvent&)>& step) {
    // The release counts too: terminals often report no moves, only where the button
    // went down and where it came up.
    while (true) {
        step(event);
        if (!mouseEvent(event, evMouseMove)) break;
    }
    step(event);
}

void TView::dragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize,
                     TPoint maxSize) {
    setState(sfDragging, true);
    if (event.what == evMouseDown) {
        const bool moving = mode & dmDragMove;
        // The distance from the mouse to the origin or size stays fixed during the drag. With the
        // origin at 10 and the press at 13 it is -3, so the mouse at 20 puts the origin at 17. It
        // also absorbs the difference between screen and owner coordinates.
        const TPoint offset = (moving ? origin : size) - event.mouse.where;
        followMouse(event, [&](const TEvent& e) {
            const TPoint p = e.mouse.where + offset;
            if (moving)
                moveGrow(p, size, limits, minSize, maxSize, mode);
            else
                moveGrow(origin, p, limits, minSize, maxSize, mode);
        });
    }
    setState(sfDragging, false);
}

void TView::moveGrow(TPoint p, TPoint s, TRect limits, TPoint minSize, TPoint maxSize,
                     std::uint8_t mode) {
    s.x = range(s.x, minSize.x, maxSize.x);
    s.y = range(s.y, minSize.y, maxSize.y);
    // Keeps at least one column within limits: for limits 0 to 80 and width 20, p.x lies between
    // -19 and 79. The dmLimit flags then hold single edges inside; the high ones come last and win
    // when the view is too large for both.
    p.x = std::min(std::max(p.x, limits.a.x - s.x + 1), limits.b.x - 1);
    p.y = std::min(std::max(p.y, limits.a.y - s.y + 1), limits.b.y - 1);
    if (mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
    if (mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
    if (mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
    if (mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
    locate(TRect(p.x, p.y, p.x + s.x, p.y + s.y));
}

// Wraps round at the end of the list, unlike nextView(), so a loop over next() must stop at its
// starting view. A single child gets itself.
TView* TView::next() const {
    if (!owner) return nullptr;
    TView* n = nextView();
    return n ? n : owner->first();
}

TView* TView::prev() const {
    if (!owner) return nullptr;
    TView* p = prevView();
    return p ? p : owner->last();
}

TView* TView::nextView() const {
    if (!owner) return nullptr;
    const auto& list = owner->subViews();
    const int i = owner->indexOf(this);
    return i >= 0 && i + 1 < static_cast<int>(list.size()) ? list[i + 1] : nullptr;
}

TView* TView::prevView() const {
    if (!owner) return nullptr;
    const int i = owner->indexOf(this);
    return i > 0 ? owner->subViews()[i - 1] : nullptr;
}

// Sends an event straight to the receiver and returns the infoPtr left by whoever cleared it, or
// null when nobody did.
void* message(TView* receiver, std::uint16_t what, Command command, void* infoPtr,
              long infoLong) {
    if (!receiver) return nullptr;
    TEvent event;
    event.what = what;
    event.message.command = command;
    event.message.infoPtr = infoPtr;
    event.message.infoLong = infoLong;
    receiver->handleEvent(event);
    return event.what == evNothing ? event.message.infoPtr : nullptr;
}

}  // namespace tv
