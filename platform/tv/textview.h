#pragma once
// A read-only viewer of a text file: TFileViewer scrolls over the file's lines (tabs
// expanded, a CR before the line end dropped, other bytes shown as CP437 glyphs), and
// TFileWindow is the window around it, titled with the file name, with a scroll bar on
// the right and at the bottom. Up/Down/PgUp/PgDn and Left/Right scroll through the
// bars; Home and End (or Ctrl+Home / Ctrl+End) go to the first and last page. The
// window closes with cmClose (Ctrl+F3 on the status line).
#include <string>
#include <vector>

#include "platform/tv/scroller.h"
#include "platform/tv/window.h"

namespace tv {

class TFileViewer : public TScroller {
public:
    TFileViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                const std::string& fileName);

    void draw() override;
    void handleEvent(TEvent& event) override;
    // False when the file could not be read (the window is then not opened).
    bool valid(Command command) override;

    // Reads path (found ignoring letter case); false when it cannot be read.
    bool readFile(const std::string& path);

private:
    std::vector<std::string> lines_;
    bool isValid_ = false;
};

class TFileWindow : public TWindow {
public:
    TFileWindow(const TRect& bounds, const std::string& fileName, std::int16_t number = wnNoNumber);

    // The file name; a path too long for maxSize keeps its end ("...dir/NAME.TXT").
    std::string getTitle(int maxSize) const override;

    TFileViewer* viewer;
};

}  // namespace tv
