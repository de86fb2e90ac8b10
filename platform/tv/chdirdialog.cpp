/*
 * Lets the user name a directory or find it in a tree, and makes it the current one on OK.
 * showDirectory fills the list and the input line together. Moving through the list broadcasts
 * cmDirFocused, which copies the entry's path into the line; choosing an entry or pressing Chdir
 * sends cmChangeDir, which reads the line back through typedDirectory and shows that directory.
 * The process's own directory changes in valid, when cmOK is checked.
 */
#include "platform/tv/chdirdialog.h"

#include <unistd.h>

#include <memory>

#include "platform/dos/names.h"
#include "platform/dos/paths.h"
#include "platform/tv/button.h"
#include "platform/tv/cp437.h"
#include "platform/tv/history.h"
#include "platform/tv/inputline.h"
#include "platform/tv/label.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

constexpr const char* invalidText = "Invalid directory.";
constexpr int pathLimit = 4096;  // a Linux path; paths are never cut
constexpr int indentStep = 2;
// Tree lines: a directory with the next level below it, the last entry of a level,
// and one with more entries after it.
constexpr const char* branchDown = "\xC0\xC4\xC2";
constexpr const char* lastEntry = "\xC0\xC4\xC4";
constexpr const char* middleEntry = "\xC3\xC4\xC4";

}  // namespace

std::vector<TDirEntry> dirTree(const std::string& dir, const std::vector<std::string>& subdirs) {
    std::vector<TDirEntry> tree{{"/", "/"}};
    std::vector<std::string> names;
    for (std::size_t start = 0; start < dir.size();) {
        // For the last name find gives npos, which min turns into the length. Empty parts are
        // skipped, so "/usr//lib/" yields usr and lib.
        const std::size_t end = std::min(dir.find('/', start), dir.size());
        if (end > start) names.push_back(dir.substr(start, end - start));
        start = end + 1;
    }
    std::string path;
    for (std::size_t level = 0; level < names.size(); ++level) {
        path += "/" + names[level];
        const bool last = level + 1 == names.size();
        // For /usr/lib without subdirectories, usr gets branchDown at column 0 and lib gets
        // lastEntry at column 2. Only the text passes through nameGlyphs; path keeps the real name
        // for file calls.
        tree.push_back({std::string(level * indentStep, ' ') + (last && subdirs.empty() ? lastEntry : branchDown) +
                            cp437::nameGlyphs(names[level]),
                        path});
    }
    // Subdirectories stand one step deeper than the last name: 4 columns for /usr/lib.
    const std::string indent(names.size() * indentStep, ' ');
    for (std::size_t i = 0; i < subdirs.size(); ++i)
        tree.push_back({indent + (i + 1 == subdirs.size() ? lastEntry : middleEntry) + cp437::nameGlyphs(subdirs[i]),
                        dos::joinPath(path.empty() ? "/" : path, subdirs[i])});
    return tree;
}

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* aVScrollBar)
    : TListViewer(bounds, 1, nullptr, aVScrollBar) {}

std::string TDirListBox::getText(int item, int maxLen) const {
    if (item < 0 || item >= static_cast<int>(entries_.size())) return {};
    // A negative maxLen is raised to 0, as the cast would make it a huge length.
    return entries_[static_cast<std::size_t>(item)].text.substr(0, static_cast<std::size_t>(std::max(0, maxLen)));
}

// Tells the owner which entry is now focused. The pointer leads into entries_ and holds only until
// newDirectory replaces them, so a receiver must copy what it needs at once.
void TDirListBox::focusItem(int item) {
    TListViewer::focusItem(item);
    if (item >= 0 && item < static_cast<int>(entries_.size()))
        message(owner, evBroadcast, TChDirDialog::cmDirFocused, &entries_[static_cast<std::size_t>(item)]);
}

// Sends the same command as the Chdir button. No path goes with it, because focusItem has already
// had it put in the input line.
void TDirListBox::selectItem(int) { message(owner, evCommand, TChDirDialog::cmChangeDir, this); }

void TDirListBox::newDirectory(const std::string& dir) {
    directory_ = dir;
    std::vector<std::string> subdirs;
    // An unreadable directory shows without subdirectories.
    const auto found = dos::searchDirectory(dir, "*", dos::SearchFor::directories);
    if (!found.error.failed())
        for (const dos::DirEntry& e : found.value) subdirs.push_back(e.name);
    entries_ = dirTree(dir, subdirs);
    // The range must match the new entries before focusItem picks one of them.
    setRange(static_cast<int>(entries_.size()));
    // The root stays focused when no path equals dir exactly: "/usr/" builds the entry "/usr",
    // which does not match.
    int own = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].path == dir) own = static_cast<int>(i);
    focusItem(own);
}

TChDirDialog::TChDirDialog(std::uint16_t historyId, THistoryLists& histories)
    : TDialog(TRect(16, 2, 64, 20), "Change Directory"), startDir_(dos::currentDirectory()) {
    options |= ofCentered;
    dirInput = insert(std::make_unique<TInputLine>(TRect(3, 3, 30, 4), pathLimit, TInputLine::TextForm::fileName));
    insert(std::make_unique<TLabel>(TRect(2, 2, 17, 3), "Directory ~n~ame", dirInput));
    insert(std::make_unique<THistory>(TRect(30, 3, 33, 4), dirInput, histories, historyId));
    TScrollBar* bar = insert(std::make_unique<TScrollBar>(TRect(32, 6, 33, 16)));
    dirList = insert(std::make_unique<TDirListBox>(TRect(3, 6, 32, 16), bar));
    insert(std::make_unique<TLabel>(TRect(2, 5, 17, 6), "Directory ~t~ree", dirList));
    insert(std::make_unique<TButton>(TRect(35, 6, 45, 8), "O~K~", cmOK, bfDefault));
    insert(std::make_unique<TButton>(TRect(35, 9, 45, 11), "~C~hdir", cmChangeDir, bfNormal));
    insert(std::make_unique<TButton>(TRect(35, 12, 45, 14), "~R~evert", cmRevert, bfNormal));
    insert(std::make_unique<TButton>(TRect(35, 15, 45, 17), "Cancel", cmCancel, bfNormal));
    // Needs both dirList and dirInput, so it follows their insertion.
    showDirectory(startDir_);
    selectNext(false);
}

// dir must not refer to text held by the list or the input line: newDirectory replaces the
// entries, and its focus broadcast rewrites the line, while dir is still in use.
void TChDirDialog::showDirectory(const std::string& dir) {
    dirList->newDirectory(dir);
    dirInput->setText(dir);
}

void TChDirDialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what == evCommand) {
        switch (event.message.command) {
        case cmChangeDir:
            if (const std::string dir = typedDirectory(); !dir.empty()) showDirectory(dir);
            break;
        // Only the two views go back to the starting directory; no chdir takes place.
        case cmRevert: showDirectory(startDir_); break;
        // Returns past clearEvent, so other commands stay available to whoever handles them.
        default: return;
        }
        clearEvent(event);
    } else if (event.what == evBroadcast && event.message.command == cmDirFocused &&
               event.message.infoPtr != nullptr) {
        dirInput->setText(static_cast<const TDirEntry*>(event.message.infoPtr)->path);
    }
}

void TChDirDialog::reportInvalid() {
    TRect r(0, 0, 40, 9);
    // On an 80 by 25 owner the 40 by 9 box moves to (20, 8).
    if (owner) r.move((owner->size.x - r.b.x) / 2, (owner->size.y - r.b.y) / 2);
    auto box = makeMessageBox(r, invalidText, mfError | mfOKButton);
    if (owner) owner->execView(*box);
}

std::string TChDirDialog::typedDirectory() {
    // The base passed is the directory in the list, not the process's own, which can differ until
    // OK. An empty result has been reported to the user here, so callers just stop.
    const std::string dir = dos::existingDirectory(dos::expandPath(dirInput->data, dirList->directory()));
    if (dir.empty()) reportInvalid();
    return dir;
}

bool TChDirDialog::valid(Command command) {
    if (!TDialog::valid(command)) return false;
    // Other commands, such as Cancel, pass even when the line holds no usable directory.
    if (command != cmOK) return true;
    const std::string dir = typedDirectory();
    if (dir.empty()) return false;
    // A directory may exist and still not be enterable (no search permission).
    if (::chdir(dir.c_str()) != 0) {
        reportInvalid();
        return false;
    }
    return true;
}

}  // namespace tv
