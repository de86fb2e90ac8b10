#pragma once
// The views of the file dialog's lower half. TFileList lists, in two columns, the files
// of a directory that match a wildcard, then its subdirectories ("name/"), then the
// parent directory ("../"); focusing an entry broadcasts cmFileFocused and selecting
// one (double click, Space) cmFileDoubleClicked, both with the TFileEntry as infoPtr.
// Taking the focus announces the focused entry again, so the name line (which ignores
// the list while it has the focus itself) holds it before the first Enter.
// TFileInfoPane shows the directory and wildcard being listed and the focused entry's
// size and time.
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/tv/listviewer.h"
#include "platform/tv/view.h"

namespace tv {

struct TFileEntry {
    std::string name;  // as stored on disk; ".." for the parent
    bool isDirectory = false;
    std::uint64_t size = 0;
    std::time_t modified = 0;
};

// An entry's name as the dialog shows it: a directory's with a '/' after it.
std::string listedName(const TFileEntry& entry);

class TFileList : public TListViewer {
public:
    // The scroll bar (a sibling, not owned) runs along the bottom and follows the focus.
    TFileList(const TRect& bounds, TScrollBar* scrollBar);

    std::string getText(int item, int maxLen) const override;
    void focusItem(int item) override;
    void selectItem(int item) override;
    void setState(std::uint16_t aState, bool enable) override;

    // Lists dir (absolute, ending in '/'); false (and an empty list) when it cannot be read.
    bool readDirectory(const std::string& dir, const std::string& wildCard);
    const std::vector<TFileEntry>& entries() const { return entries_; }

private:
    // Broadcasts cmFileFocused with the focused entry (nullptr while the list is empty).
    void announceFocused();

    std::vector<TFileEntry> entries_;
};

class TFileInfoPane : public TView {
public:
    explicit TFileInfoPane(const TRect& bounds);

    void draw() override;
    void handleEvent(TEvent& event) override;
    const TPalette& getPalette() const override;

    std::string directory;  // what the list shows: directory and wildcard
    std::string wildCard;
    TFileEntry focused;
    bool hasFocused = false;
};

}  // namespace tv
