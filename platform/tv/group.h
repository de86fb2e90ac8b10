#pragma once
// TGroup: a view that owns child views in z-order and routes events to them: mouse
// events to the topmost visible child under the pointer, keys and commands in three
// phases (ofPreProcess children, the current child, ofPostProcess children), broadcasts
// to every child. execView runs a child modally in the group's own event loop.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tv/view.h"

namespace tv {

enum class SelectMode { normalSelect, enterSelect, leaveSelect };
enum Phase : std::uint8_t { phFocused, phPreProcess, phPostProcess };

class TGroup : public TView {
public:
    explicit TGroup(const TRect& bounds);
    // Deletes the children the group owns.
    ~TGroup() override;

    // Children from the front (topmost) to the back.
    const std::vector<TView*>& subViews() const { return children_; }
    TView* first() const { return children_.empty() ? nullptr : children_.front(); }
    TView* last() const { return children_.empty() ? nullptr : children_.back(); }
    int indexOf(const TView* p) const;

    // Inserts p in front of every child (insert) or in front of target (insertBefore;
    // nullptr: behind every child). The group owns p from then on; the raw pointer stays
    // valid until the group removes or destroys it.
    TView* insert(std::unique_ptr<TView> p);
    TView* insertBefore(std::unique_ptr<TView> p, TView* target);
    template <class V>
    V* insert(std::unique_ptr<V> p) {
        V* raw = p.get();
        insert(std::unique_ptr<TView>(std::move(p)));
        return raw;
    }
    template <class V>
    V* insertBefore(std::unique_ptr<V> p, TView* target) {
        V* raw = p.get();
        insertBefore(std::unique_ptr<TView>(std::move(p)), target);
        return raw;
    }
    // Takes p out of the group and hands it back (nullptr when the group did not own it,
    // as for a view that execView inserted for its run).
    std::unique_ptr<TView> remove(TView* p);
    // Takes p out and deletes it when the group owned it. A view may destroy itself from
    // its own handleEvent only as the last thing it does there.
    void destroy(TView* p);

    // Visits the children front to back; a child removed meanwhile is skipped.
    void forEach(const std::function<void(TView*)>& action);
    TView* firstThat(const std::function<bool(TView*)>& test) const;
    // The first child whose state has all of aState and options all of aOptions.
    TView* firstMatch(std::uint16_t aState, std::uint16_t aOptions) const;

    // Focus.
    void setCurrent(TView* p, SelectMode mode);
    void resetCurrent();
    // The next selectable, visible, enabled child after current: towards the back when
    // forwards, towards the front when not (the first-inserted child is at the back, so
    // Tab, which follows insertion order, uses forwards == false).
    TView* findNext(bool forwards) const;
    void selectNext(bool forwards);
    bool focusNext(bool forwards);

    // Runs p modally: inserts it for the run when it has no owner, makes it current, and
    // returns the command that ended it. The command sets are restored afterwards.
    Command execView(TView& p);
    Command execute() override;
    void endModal(Command command) override;
    virtual void eventError(TEvent& event);

    // Batches redraws: while locked, draws are postponed; the last unlock redraws once.
    void lock() { ++lockFlag_; }
    void unlock();
    bool locked() const { return lockFlag_ > 0; }
    // Draws every child, or only what lies within r (group coordinates).
    void drawSubViews();
    void redrawRect(TRect r);

    void draw() override;
    void changeBounds(const TRect& bounds) override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    bool valid(Command command) override;
    std::uint16_t getHelpCtx() const override;
    void resetCursor() override;
    std::size_t dataSize() const override;
    void getData(TDataRecord& rec, std::size_t& pos) override;
    void setData(const TDataRecord& rec, std::size_t& pos) override;

    TView* current = nullptr;  // the selected child, not owned separately
    Phase phase = phFocused;   // which routing phase handleEvent is in
    Command endState = 0;
    TRect clip;                // where children may draw (group coordinates)

private:
    friend class TView;
    // Puts p into the list before target with the visibility dance of an insert.
    void attach(TView* p, TView* target, bool owned);
    void insertView(TView* p, TView* target, bool owned);
    void removeView(TView* p);
    bool contains(const TView* p) const;
    void doHandleEvent(TView* p, TEvent& event);
    void forEachHandle(TEvent& event);
    void focusView(TView* p, bool enable);

    std::vector<TView*> children_;
    int lockFlag_ = 0;
    bool drawPending_ = false;
};

}  // namespace tv
