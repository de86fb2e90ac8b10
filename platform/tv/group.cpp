/*
 * Keeps an ordered list of child views and passes events, state, drawing and data on to them. The
 * order carries meaning: the mouse goes to the first child that contains it, and data fields run
 * from back to front. Handlers may insert or remove views while the list is being walked, so walks
 * that call actions use a copy. A modal run goes from execView into execute, which loops until
 * endModal sets endState and valid agrees. lock and unlock bundle the redraws of a larger change
 * into one.
 */
#include "platform/tv/group.h"

#include <algorithm>
#include <stdexcept>

namespace tv {

TGroup::TGroup(const TRect& bounds) : TView(bounds), clip(getExtent()) {
    options |= ofSelectable | ofBuffered;
    // The group accepts every kind of event, because a kind it refused could not reach its
    // children.
    eventMask = 0xFFFF;
}

TGroup::~TGroup() {
    std::vector<TView*> kids;
    // The list is emptied and the owner links are cut before deleting, so a child's destructor
    // finds no half-destroyed group to call back into. Views that are only borrowed, as in
    // execView, are not deleted.
    kids.swap(children_);
    current = nullptr;
    for (TView* p : kids) {
        p->owner = nullptr;
        if (p->ownedByOwner_) delete p;
    }
}

int TGroup::indexOf(const TView* p) const {
    const auto it = std::find(children_.begin(), children_.end(), p);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

bool TGroup::contains(const TView* p) const { return indexOf(p) >= 0; }

TView* TGroup::insert(std::unique_ptr<TView> p) { return insertBefore(std::move(p), first()); }

TView* TGroup::insertBefore(std::unique_ptr<TView> p, TView* target) {
    if (!p) return nullptr;
    if (p->owner) throw std::logic_error("insert: the view already has an owner");
    if (target && target->owner != this) throw std::logic_error("insert: target is not a child");
    TView* raw = p.release();
    attach(raw, target, true);
    return raw;
}

void TGroup::attach(TView* p, TView* target, bool owned) {
    if (p->options & ofCenterX) p->origin.x = (size.x - p->size.x) / 2;
    if (p->options & ofCenterY) p->origin.y = (size.y - p->size.y) / 2;
    const std::uint16_t saveState = p->state;
    // The view is linked in while hidden and made visible afterwards, so that the change to
    // visible happens when it already has an owner.
    p->state &= static_cast<std::uint16_t>(~sfVisible);
    insertView(p, target, owned);
    if (saveState & sfVisible) p->setState(sfVisible, true);
    if (saveState & sfActive) p->setState(sfActive, true);
}

void TGroup::insertView(TView* p, TView* target, bool owned) {
    // A null target puts the view at the end, behind the others.
    const auto at = target ? std::find(children_.begin(), children_.end(), target) : children_.end();
    children_.insert(at, p);
    p->owner = this;
    p->ownedByOwner_ = owned;
}

void TGroup::removeView(TView* p) {
    // p must be a child, since erasing the end iterator is undefined; remove checks this through
    // owner.
    children_.erase(std::find(children_.begin(), children_.end(), p));
    if (current == p) current = nullptr;
}

std::unique_ptr<TView> TGroup::remove(TView* p) {
    if (!p || p->owner != this) return nullptr;
    const std::uint16_t saveState = p->state;
    // Hiding comes first, while the view still has an owner. The visible bit is put back at the
    // end, so the view shows again if it is inserted elsewhere.
    p->hide();
    removeView(p);
    const bool owned = p->ownedByOwner_;
    p->owner = nullptr;
    p->ownedByOwner_ = false;
    if (saveState & sfVisible) p->state |= sfVisible;
    // A borrowed view is removed too, but the result is null because the caller already owns it.
    return owned ? std::unique_ptr<TView>(p) : nullptr;
}

// Dropping the returned pointer deletes an owned view; a borrowed one is merely unlinked.
void TGroup::destroy(TView* p) { remove(p); }

void TGroup::forEach(const std::function<void(TView*)>& action) {
    // The action may remove or delete children. contains compares addresses only, so a deleted
    // view in the copy is skipped without being touched.
    const std::vector<TView*> snapshot = children_;
    for (TView* p : snapshot)
        if (contains(p)) action(p);
}

TView* TGroup::firstThat(const std::function<bool(TView*)>& test) const {
    for (TView* p : children_)
        if (test(p)) return p;
    return nullptr;
}

TView* TGroup::firstMatch(std::uint16_t aState, std::uint16_t aOptions) const {
    return firstThat([&](TView* p) {
        return (p->state & aState) == aState && (p->options & aOptions) == aOptions;
    });
}

void TGroup::focusView(TView* p, bool enable) {
    // A child gets the focus only while the group has it; otherwise setState passes it to current
    // later.
    if ((state & sfFocused) && p) p->setState(sfFocused, enable);
}

// The old view loses focus before the new one gains it. enterSelect leaves the old view selected
// and leaveSelect does not select it again, so the two modes bracket a modal run without
// disturbing the view underneath.
void TGroup::setCurrent(TView* p, SelectMode mode) {
    if (current == p) return;
    lock();
    focusView(current, false);
    if (mode != SelectMode::enterSelect && current) current->setState(sfSelected, false);
    if (mode != SelectMode::leaveSelect && p) p->setState(sfSelected, true);
    focusView(p, true);
    current = p;
    unlock();
}

void TGroup::resetCurrent() {
    setCurrent(firstMatch(sfVisible, ofSelectable), SelectMode::normalSelect);
}

TView* TGroup::findNext(bool forwards) const {
    if (!current) return nullptr;
    TView* p = current;
    // Walks round the ring of children until it finds one that is visible, enabled and selectable;
    // getting back to current means there is no other.
    do {
        p = forwards ? p->next() : p->prev();
    } while (p != current &&
             !((p->state & (sfVisible | sfDisabled)) == sfVisible && (p->options & ofSelectable)));
    return p != current ? p : nullptr;
}

void TGroup::selectNext(bool forwards) {
    if (TView* p = findNext(forwards)) p->select();
}

bool TGroup::focusNext(bool forwards) {
    TView* p = findNext(forwards);
    // Having nowhere else to go counts as success.
    return p ? p->focus() : true;
}

Command TGroup::execView(TView& p) {
    const std::uint16_t saveOptions = p.options;
    TGroup* const saveOwner = p.owner;
    TView* const saveCurrent = current;
    const TCommandSet saveCommands = getCommands();
    // Without ofSelectable the modal view is passed over by resetCurrent and findNext while it
    // runs.
    p.options &= static_cast<std::uint16_t>(~ofSelectable);
    p.setState(sfModal, true);
    // Inserted before it is selected, so that what selection does (a window enabling
    // its commands) reaches the program.
    if (!saveOwner) attach(&p, first(), false);
    setCurrent(&p, SelectMode::enterSelect);

    // Puts everything back, also when the run ends with an exception.
    auto restore = [&] {
        // The view that was current may have been destroyed meanwhile.
        if (contains(saveCurrent))
            setCurrent(saveCurrent, SelectMode::leaveSelect);
        else
            resetCurrent();
        // Undoes the insertion only if it was made here and the view is still in this group.
        if (!saveOwner && p.owner == this) remove(&p);
        p.setState(sfModal, false);
        p.options = saveOptions;
        setCommands(saveCommands);
    };
    Command result;
    try {
        result = p.execute();
    } catch (...) {
        restore();
        throw;
    }
    restore();
    return result;
}

Command TGroup::execute() {
    do {
        // A refused command starts the loop again, and endState must be cleared or the inner loop
        // would stop after one event.
        endState = 0;
        do {
            TEvent e;
            getEvent(e);
            handleEvent(e);
            if (e.what != evNothing) eventError(e);
        } while (endState == 0);
    } while (!valid(endState));
    return endState;
}

void TGroup::endModal(Command command) {
    // A group that is not modal passes the command outwards, so a nested group ends the modal view
    // around it.
    if (state & sfModal)
        endState = command;
    else
        TView::endModal(command);
}

void TGroup::eventError(TEvent& event) {
    if (owner) owner->eventError(event);
}

void TGroup::unlock() {
    // Locks nest, and only the last unlock draws. An unlock without a lock does nothing, which
    // keeps the counter from wrapping.
    if (lockFlag_ == 0 || --lockFlag_ > 0) return;
    if (drawPending_) {
        drawPending_ = false;
        drawView();
    }
}

void TGroup::drawSubViews() {
    forEach([](TView* p) { p->drawView(); });
}

void TGroup::redrawRect(TRect r) {
    if (locked()) {
        drawPending_ = true;
        return;
    }
    const TRect saved = clip;
    // The clip is narrowed only for this pass and then put back. Shadows count as part of a view's
    // area, so a view whose shadow alone touches the rectangle is drawn too.
    clip = r.intersect(getExtent());
    if (!clip.empty()) {
        forEach([&](TView* p) {
            TRect area = p->boundsWithShadow();
            if (!area.intersect(clip).empty()) p->drawView();
        });
    }
    clip = saved;
}

void TGroup::draw() {
    if (locked()) {
        drawPending_ = true;
        return;
    }
    drawSubViews();
}

void TGroup::changeBounds(const TRect& bounds) {
    const TPoint delta = (bounds.b - bounds.a) - size;
    setBounds(bounds);
    clip = getExtent();
    // A pure move leaves the children's bounds alone, since they are relative to the group.
    // Growing from 40 by 10 to 50 by 12 gives them a delta of (10, 2).
    if (delta == TPoint{}) {
        drawView();
        return;
    }
    lock();
    forEach([&](TView* p) {
        TRect r;
        p->calcBounds(r, delta);
        p->changeBounds(r);
    });
    // Set by hand so that unlock redraws the group even if no child asked for it.
    drawPending_ = true;
    unlock();
}

void TGroup::doHandleEvent(TView* p, TEvent& event) {
    // A disabled view misses positional and focused events but still gets the others, such as
    // broadcasts.
    if (!p || ((p->state & sfDisabled) && (event.what & (positionalEvents | focusedEvents))))
        return;
    if (phase == phPreProcess && !(p->options & ofPreProcess)) return;
    if (phase == phPostProcess && !(p->options & ofPostProcess)) return;
    if (event.what & p->eventMask) p->handleEvent(event);
}

void TGroup::forEachHandle(TEvent& event) {
    forEach([&](TView* p) { doHandleEvent(p, event); });
}

void TGroup::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what & focusedEvents) {
        // Focused events make three passes: views with ofPreProcess, the current view, then views
        // with ofPostProcess. Once a handler clears the event, what is evNothing and no mask
        // matches it, so the later passes do nothing.
        phase = phPreProcess;
        forEachHandle(event);
        phase = phFocused;
        doHandleEvent(current, event);
        phase = phPostProcess;
        forEachHandle(event);
    } else {
        phase = phFocused;
        if (event.what & positionalEvents)
            doHandleEvent(firstThat([&](TView* p) { return p->containsMouse(event); }), event);
        else
            forEachHandle(event);
    }
}

void TGroup::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // Active and dragging go to all children, focus to the current one alone, and exposure to the
    // visible ones. Only the shared bits are passed on, so a call with mixed bits does not spread
    // the rest.
    if (aState & (sfActive | sfDragging)) {
        lock();
        forEach([&](TView* p) { p->setState(aState & (sfActive | sfDragging), enable); });
        unlock();
    }
    if ((aState & sfFocused) && current) current->setState(sfFocused, enable);
    if (aState & sfExposed) {
        forEach([&](TView* p) {
            if (p->state & sfVisible) p->setState(sfExposed, enable);
        });
    }
}

bool TGroup::valid(Command command) {
    // Leaving the focus concerns the current view alone, and only if it has ofValidate. Other
    // commands ask the children in turn and stop at the first refusal.
    if (command == cmReleasedFocus) {
        if (current && (current->options & ofValidate)) return current->valid(command);
        return true;
    }
    for (TView* p : std::vector<TView*>(children_))
        if (contains(p) && !p->valid(command)) return false;
    return true;
}

std::uint16_t TGroup::getHelpCtx() const {
    std::uint16_t h = current ? current->getHelpCtx() : std::uint16_t(hcNoContext);
    return h == hcNoContext ? TView::getHelpCtx() : h;
}

void TGroup::resetCursor() {
    if (current)
        current->resetCursor();
    else
        TView::resetCursor();
}

std::size_t TGroup::dataSize() const {
    std::size_t n = 0;
    for (const TView* p : children_) n += p->dataSize();
    return n;
}

// Children read and write their fields in insertion order: from the back to the front.
void TGroup::getData(TDataRecord& rec, std::size_t& pos) {
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->getData(rec, pos);
}

void TGroup::setData(const TDataRecord& rec, std::size_t& pos) {
    // This must run in the same direction as getData, because pos is the only link between a field
    // and its view.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->setData(rec, pos);
}

}  // namespace tv
