#pragma once
// The window a THistory drops down: a list of the history entries in a frame with
// scroll bars. Enter or a double click ends its run with cmOK, Esc with cmCancel.
// Entries of a file-name line are shown as names are (cp437::nameGlyphs).
#include <string>
#include <vector>

#include "platform/tv/listviewer.h"
#include "platform/tv/window.h"

namespace tv {

class THistoryViewer : public TListViewer {
public:
    THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                   std::vector<std::string> entries, bool names = false);

    // The entry as shown.
    std::string getText(int item, int maxLen) const override;
    // The entry itself (empty for no entry).
    std::string entry(int item) const;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;

private:
    std::vector<std::string> entries_;
    bool names_;
};

class THistoryWindow : public TWindow {
public:
    THistoryWindow(const TRect& bounds, std::vector<std::string> entries, bool names = false);

    const TPalette& getPalette() const override;
    // The entry focused in the list (empty when there is none).
    std::string getSelection() const;

    THistoryViewer* viewer;
};

}  // namespace tv
