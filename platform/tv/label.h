#pragma once
// TLabel: the one-line caption of a control (its link). A click on the label or its hot
// key (Alt+letter, or the plain letter when the focused control has not taken it)
// focuses the link; the label is highlighted while its link has the focus.
#include <string>

#include "platform/tv/statictext.h"

namespace tv {

class TLabel : public TStaticText {
public:
    // link is a sibling in the same dialog, not owned; nullptr for a caption alone.
    TLabel(const TRect& bounds, std::string text, TView* link);

    void draw() override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;

    TView* link;
    bool light = false;

private:
    void focusLink(TEvent& event);
};

}  // namespace tv
