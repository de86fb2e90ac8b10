#pragma once
// A view shown in a group while the guard lives (a notice that stays up during a wait
// and the messages after it): inserted at construction, destroyed by remove() or, at the
// latest, when the scope is left, also by an exception out of a modal run in between.
#include <memory>
#include <utility>

#include "platform/tv/group.h"

namespace tv {

class TShownView {
public:
    TShownView(TGroup& owner, std::unique_ptr<TView> view) : owner_(owner), view_(owner.insert(std::move(view))) {}
    ~TShownView() { remove(); }
    TShownView(const TShownView&) = delete;
    TShownView& operator=(const TShownView&) = delete;

    void remove() {
        if (view_) owner_.destroy(std::exchange(view_, nullptr));
    }

private:
    TGroup& owner_;
    TView* view_;
};

}  // namespace tv
