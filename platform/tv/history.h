#pragma once
// THistory: the small "[↓]" button beside an input line (its link). A click on it, or
// Down while the line has the focus, drops down a window listing the line's history
// list; choosing an entry (Enter or a double click) puts it into the line, Esc leaves
// the line as it was. The line's text is recorded in the list when it loses the focus
// and whenever a button of the dialog is pressed (cmRecordHistory).
#include <cstdint>

#include "platform/tv/view.h"

namespace tv {

class TInputLine;
class THistoryLists;

class THistory : public TView {
public:
    // link is a sibling in the same dialog; lists belongs to the program. Neither is owned.
    THistory(const TRect& bounds, TInputLine* link, THistoryLists& lists, std::uint16_t historyId);

    void draw() override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;

    TInputLine* link;
    THistoryLists& lists;
    std::uint16_t historyId;

private:
    void recordHistory();
    void dropDown();
};

}  // namespace tv
