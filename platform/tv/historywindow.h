#pragma once
// The window a THistory drops down: a list of the history entries in a frame with
// scroll bars. Enter or a double click ends its run with cmOK, Esc with cmCancel.
#include <string>
#include <vector>

#include "platform/tv/listviewer.h"
#include "platform/tv/window.h"

namespace tv {

class THistoryViewer : public TListViewer {
public:
    THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                   std::vector<std::string> entries);

    std::string getText(int item, int maxLen) const override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;

private:
    std::vector<std::string> entries_;
};

class THistoryWindow : public TWindow {
public:
    THistoryWindow(const TRect& bounds, std::vector<std::string> entries);

    const TPalette& getPalette() const override;
    // The entry focused in the list (empty when there is none).
    std::string getSelection() const;

    THistoryViewer* viewer;
};

}  // namespace tv
