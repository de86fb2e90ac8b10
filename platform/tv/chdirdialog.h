#pragma once
// The change-directory dialog. The directory line (with its history list) names the
// directory to change to; the directory tree below it shows the path from the root
// down to the directory being looked at, and that directory's subdirectories.
// Focusing a tree entry puts its path into the line; "~C~hdir" (or a double click or
// Space on an entry) shows the tree of the directory the line names; "~R~evert" goes
// back to the directory current when the dialog opened. OK changes the process's
// current directory to the one the line names (relative names are taken in the
// directory the tree shows, letter case ignored); a name that is no directory gives
// "Invalid directory." and the dialog stays open. Cancel changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/tv/dialog.h"
#include "platform/tv/listviewer.h"

namespace tv {

class TInputLine;
class THistoryLists;

// One line of a directory tree: what it shows and the directory it stands for.
struct TDirEntry {
    std::string text;
    std::string path;
    friend bool operator==(const TDirEntry&, const TDirEntry&) = default;
};

// The tree of dir (absolute): the root, each directory down to dir, then subdirs
// (names inside dir, in the order given), drawn with the PC character set's lines.
std::vector<TDirEntry> dirTree(const std::string& dir, const std::vector<std::string>& subdirs);

class TDirListBox : public TListViewer {
public:
    // The scroll bar is a sibling, not owned.
    TDirListBox(const TRect& bounds, TScrollBar* vScrollBar);

    std::string getText(int item, int maxLen) const override;
    // Tells the owner (cmDirFocused, infoPtr: the TDirEntry).
    void focusItem(int item) override;
    // Asks the owner to change to the entry (cmChangeDir).
    void selectItem(int item) override;

    // Shows the tree of dir (absolute) with its subdirectories read from the disk,
    // focusing dir itself.
    void newDirectory(const std::string& dir);
    const std::vector<TDirEntry>& entries() const { return entries_; }
    const std::string& directory() const { return directory_; }

private:
    std::vector<TDirEntry> entries_;
    std::string directory_;
};

class TChDirDialog : public TDialog {
public:
    static constexpr Command cmChangeDir = 1050;
    static constexpr Command cmRevert = 1051;
    static constexpr Command cmDirFocused = 1052;  // broadcast by the tree

    // histories belongs to the program and outlives the dialog.
    TChDirDialog(std::uint16_t historyId, THistoryLists& histories);

    void handleEvent(TEvent& event) override;
    bool valid(Command command) override;
    // The dialog carries no data record.
    std::size_t dataSize() const override { return 0; }
    void getData(TDataRecord&, std::size_t&) override {}
    void setData(const TDataRecord&, std::size_t&) override {}

    TInputLine* dirInput = nullptr;  // owned by the dialog
    TDirListBox* dirList = nullptr;

private:
    // The existing directory the line names, or empty after telling the user.
    std::string typedDirectory();
    void reportInvalid();
    void showDirectory(const std::string& dir);

    std::string startDir_;  // current when the dialog opened
};

}  // namespace tv
