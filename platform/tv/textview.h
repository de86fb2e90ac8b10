#pragma once
// A read-only viewer of a text file: TFileViewer scrolls over the file's lines (tabs
// expanded, a CR before the line end dropped, other bytes shown as CP437 glyphs), and
// TFileWindow is the window around it, titled with the file name, with a scroll bar on
// the right and at the bottom. Up/Down/PgUp/PgDn and Left/Right scroll through the
// bars; Home and End (or Ctrl+Home / Ctrl+End) go to the first and last page. The
// window closes with cmClose (Ctrl+F3 on the status line).
//
// The viewer holds the file's bytes once, with where each line starts; a file whose text
// and lines would take more than the viewer's memory budget is not read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/tv/scroller.h"
#include "platform/tv/window.h"

namespace tv {

// What the viewer may take for a file by default: its bytes and a line start per line.
inline constexpr std::size_t viewerMemoryBudget = 64 * 1024 * 1024;

class TFileViewer : public TScroller {
public:
    enum class ReadOutcome { read, unreadable, tooLarge };

    TFileViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                const std::string& fileName, std::size_t memoryBudget = viewerMemoryBudget);

    void draw() override;
    void handleEvent(TEvent& event) override;
    // False when the file could not be read (the window is then not opened).
    bool valid(Command command) override;

    // Reads path (found ignoring letter case); false when it cannot be read or is too
    // large, which outcome() then tells.
    bool readFile(const std::string& path);
    ReadOutcome outcome() const { return outcome_; }

    // The memory a file of bytes with lineCount lines takes in the viewer.
    static std::size_t memoryFor(std::size_t bytes, std::size_t lineCount);

private:
    // Line n as stored, without its line end (and the CR before it).
    std::string_view line(std::size_t n) const;

    std::size_t memoryBudget_;
    std::string text_;
    std::vector<std::size_t> lineStarts_;  // one per line, into text_
    ReadOutcome outcome_ = ReadOutcome::unreadable;
};

class TFileWindow : public TWindow {
public:
    TFileWindow(const TRect& bounds, const std::string& fileName, std::int16_t number = wnNoNumber,
                std::size_t memoryBudget = viewerMemoryBudget);

    // The file name; a path too long for maxSize keeps its end ("...dir/NAME.TXT").
    std::string getTitle(int maxSize) const override;

    TFileViewer* viewer;
};

}  // namespace tv
