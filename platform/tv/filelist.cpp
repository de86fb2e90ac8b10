/*
 * Turns two directory searches into one list of entries and tells the sibling views which entry
 * has the focus. The broadcasts carry pointers into entries_, which the next readDirectory clears,
 * so a receiver that needs an entry for longer must copy it, as TFileInfoPane does. Every change
 * of focus and every empty listing is announced through announceFocused, which keeps the pane in
 * step with the list.
 */
#include "platform/tv/filelist.h"

#include <sys/stat.h>

#include <cstdio>

#include "platform/dos/names.h"
#include "platform/tv/cp437.h"
#include "platform/tv/group.h"

namespace tv {

namespace {

const TPalette cpInfoPane = "\x1E";

TFileEntry entryOf(const std::string& dir, const dos::DirEntry& e) {
    TFileEntry f{e.name, e.isDirectory, 0, 0};
    struct stat st {};
    // When stat fails the entry is still listed, with size and time left at zero. dir must end in
    // '/', because the name is simply appended.
    if (::stat((dir + e.name).c_str(), &st) == 0) {
        f.size = static_cast<std::uint64_t>(st.st_size);
        f.modified = st.st_mtime;
    }
    return f;
}

}  // namespace

std::string listedName(const TFileEntry& entry) {
    return entry.isDirectory ? entry.name + "/" : entry.name;
}

TFileList::TFileList(const TRect& bounds, TScrollBar* scrollBar)
    : TListViewer(bounds, 2, nullptr, scrollBar) {}

std::string TFileList::getText(int item, int maxLen) const {
    if (item < 0 || item >= static_cast<int>(entries_.size())) return {};
    const TFileEntry& e = entries_[static_cast<std::size_t>(item)];
    std::string text = cp437::nameGlyphs(listedName(e));
    // A negative maxLen means no limit. The cut is made after nameGlyphs, so it counts characters
    // of the converted text.
    if (maxLen >= 0 && text.size() > static_cast<std::size_t>(maxLen)) text.resize(static_cast<std::size_t>(maxLen));
    return text;
}

void TFileList::focusItem(int item) {
    // The base class runs first, because announceFocused reads focused and not item.
    TListViewer::focusItem(item);
    if (item >= 0 && item < static_cast<int>(entries_.size())) announceFocused();
}

void TFileList::announceFocused() {
    const bool any = focused >= 0 && focused < static_cast<int>(entries_.size());
    message(owner, evBroadcast, cmFileFocused, any ? &entries_[static_cast<std::size_t>(focused)] : nullptr);
}

void TFileList::setState(std::uint16_t aState, bool enable) {
    TListViewer::setState(aState, enable);
    if ((aState & sfSelected) && enable) announceFocused();
}

void TFileList::selectItem(int item) {
    if (item >= 0 && item < static_cast<int>(entries_.size()))
        message(owner, evBroadcast, cmFileDoubleClicked, &entries_[static_cast<std::size_t>(item)]);
}

bool TFileList::readDirectory(const std::string& dir, const std::string& wildCard) {
    // Clearing first means that a failed search leaves an empty list rather than the entries of
    // the previous directory.
    entries_.clear();
    const auto files = dos::searchDirectory(dir, wildCard, dos::SearchFor::files);
    // The wildcard filters files only; subdirectories are searched with "*" so that the user can
    // still move about under a narrow wildcard.
    const auto dirs = dos::searchDirectory(dir, "*", dos::SearchFor::directories);
    const bool ok = !files.error.failed() && !dirs.error.failed();
    if (ok) {
        for (const dos::DirEntry& e : files.value) entries_.push_back(entryOf(dir, e));
        for (const dos::DirEntry& e : dirs.value) entries_.push_back(entryOf(dir, e));
        // The root has no parent to go to, so it gets no ".." entry.
        if (dir != "/") entries_.push_back(TFileEntry{"..", true, 0, 0});
    }
    showFromStart(static_cast<int>(entries_.size()));
    // An empty list has no entry to focus, so the null announcement is sent from here; otherwise
    // the pane would go on showing an entry of the old list.
    if (range == 0) announceFocused();
    return ok;
}

TFileInfoPane::TFileInfoPane(const TRect& bounds) : TView(bounds) { eventMask |= evBroadcast; }

const TPalette& TFileInfoPane::getPalette() const { return cpInfoPane; }

void TFileInfoPane::draw() {
    const std::uint8_t color = lowAttr(getColor(1));
    TDrawBuffer b;
    b.moveChar(0, ' ', color, size.x);
    b.moveStr(1, cp437::nameGlyphs(directory + wildCard), color);
    writeLine(0, 0, size.x, 1, b);
    // The buffer still holds the path row, so it is blanked before the second row is built.
    b.moveChar(0, ' ', color, size.x);
    if (hasFocused) {
        b.moveStr(1, cp437::nameGlyphs(listedName(focused)), color);
        char info[64] = "Directory";
        if (!focused.isDirectory) {
            std::tm tm{};
            localtime_r(&focused.modified, &tm);
            std::snprintf(info, sizeof info, "%10llu  %04d-%02d-%02d %02d:%02d",
                          static_cast<unsigned long long>(focused.size), tm.tm_year + 1900,
                          tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min);
        }
        const std::string_view text(info);
        // Right-aligned with one blank column at the edge: in a pane 47 wide the 9 letters of
        // "Directory" start at column 37.
        b.moveStr(size.x - 1 - static_cast<int>(text.size()), text, color);
    }
    writeLine(0, 1, size.x, std::max(1, size.y - 1), b);
}

void TFileInfoPane::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evBroadcast && event.message.command == cmFileFocused) {
        hasFocused = event.message.infoPtr != nullptr;
        // A copy is taken because draw can run long after the list has replaced its entries.
        if (hasFocused) focused = *static_cast<const TFileEntry*>(event.message.infoPtr);
        drawView();
    }
}

}  // namespace tv
