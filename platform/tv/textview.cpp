/*
 * Loads a text file whole, indexes where its lines start and draws the part that the scroll
 * position selects. readFile() fills text_ and lineStarts_ together and derives the scroll limits
 * from them, after which line() and draw() look lines up by index. How the read went stays in
 * outcome_, which valid() checks. TFileWindow makes the scroll bars and hands them to the viewer
 * it inserts.
 */
#include "platform/tv/textview.h"

#include <algorithm>
#include <memory>

#include "platform/dos/names.h"
#include "platform/dos/openfile.h"
#include "platform/tv/cp437.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

constexpr std::size_t tabWidth = 8;

// A tab fills up to the next multiple of 8: after 3 characters it adds 5 blanks, after 8 it adds
// 8.
std::string expandTabs(std::string_view line) {
    std::string out;
    for (char c : line) {
        if (c == '\t')
            out.append(tabWidth - out.size() % tabWidth, ' ');
        else
            out += c;
    }
    return out;
}

// Must count as expandTabs() does, because the horizontal scroll limit rests on it. It builds no
// string: at width 3 a tab gives 3 + 8 - 3 = 8.
std::size_t expandedWidth(std::string_view line) {
    std::size_t width = 0;
    for (char c : line) width = c == '\t' ? width + tabWidth - width % tabWidth : width + 1;
    return width;
}

}  // namespace

TFileViewer::TFileViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                         const std::string& fileName, std::size_t memoryBudget)
    : TScroller(bounds, aHScrollBar, aVScrollBar), memoryBudget_(memoryBudget) {
    growMode = gfGrowHiX | gfGrowHiY;
    readFile(fileName);
}

std::size_t TFileViewer::memoryFor(std::size_t bytes, std::size_t lineCount) {
    return bytes + lineCount * sizeof(std::size_t);
}

// The old text is dropped first, so a failed read leaves an empty view with both limits 0. The new
// text grows in local variables and is moved in only when the whole file was read.
bool TFileViewer::readFile(const std::string& path) {
    text_.clear();
    lineStarts_.clear();
    outcome_ = ReadOutcome::unreadable;
    const auto found = dos::findExisting(path);
    if (found) {
        std::string text;
        std::vector<std::size_t> starts;
        // Lines are counted as the text comes in, so a file of empty lines is refused
        // before it has cost more than the budget.
        const auto read = dos::readRegularFile(*found, [&](std::string_view piece) {
            for (std::size_t i = 0; i < piece.size(); ++i)
                if (piece[i] == '\n') starts.push_back(text.size() + i + 1);
            if (memoryFor(text.size() + piece.size(), starts.size() + 1) > memoryBudget_) return false;
            text.append(piece);
            return true;
        });
        if (!read.error) outcome_ = read.value ? ReadOutcome::read : ReadOutcome::tooLarge;
        if (outcome_ == ReadOutcome::read) {
            if (!text.empty()) starts.insert(starts.begin(), 0);
            // For the text a, LF, b, LF the starts are 2 and 4. Putting 0 in front and dropping 4,
            // which equals the text size, leaves two lines, at 0 and 2. An empty file has no
            // lines.
            if (!starts.empty() && starts.back() == text.size()) starts.pop_back();  // the last line end
            text_ = std::move(text);
            lineStarts_ = std::move(starts);
        }
    }
    std::size_t widest = 0;
    for (std::size_t n = 0; n < lineStarts_.size(); ++n) widest = std::max(widest, expandedWidth(line(n)));
    setLimit(static_cast<int>(widest), static_cast<int>(lineStarts_.size()));
    return outcome_ == ReadOutcome::read;
}

std::string_view TFileViewer::line(std::size_t n) const {
    const std::size_t start = lineStarts_[n];
    // The next line's start less one leaves out the line feed. The last line runs to the end of
    // the text and may still hold its own, hence the test below.
    const std::size_t end = n + 1 < lineStarts_.size() ? lineStarts_[n + 1] - 1 : text_.size();
    std::string_view l(text_.data() + start, end - start);
    if (!l.empty() && l.back() == '\n') l.remove_suffix(1);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    return l;
}

void TFileViewer::draw() {
    const std::uint8_t color = lowAttr(getColor(1));
    TDrawBuffer b;
    for (int i = 0; i < size.y; ++i) {
        b.moveChar(0, ' ', color, size.x);
        const std::size_t row = static_cast<std::size_t>(delta.y + i);
        if (row < lineStarts_.size()) {
            const std::string shown = expandTabs(line(row));
            // The test keeps substr() from throwing when the line ends left of the scroll
            // position; the row then stays blank.
            if (shown.size() > static_cast<std::size_t>(delta.x))
                b.moveStr(0, std::string_view(shown).substr(static_cast<std::size_t>(delta.x),
                                                            static_cast<std::size_t>(size.x)),
                          color);
        }
        writeLine(0, i, size.x, 1, b);
    }
}

void TFileViewer::handleEvent(TEvent& event) {
    TScroller::handleEvent(event);
    if (event.what != evKeyDown) return;
    switch (event.keyDown.keyCode) {
    case kbHome:
    case kbCtrlHome:
        scrollTo(delta.x, 0);
        break;
    case kbEnd:
    case kbCtrlEnd:
        // Puts the last line on the bottom row: 100 lines in 20 rows scroll to 80.
        scrollTo(delta.x, limit.y - size.y);
        break;
    default:
        return;
    }
    clearEvent(event);
}

bool TFileViewer::valid(Command) { return outcome_ == ReadOutcome::read; }

TFileWindow::TFileWindow(const TRect& bounds, const std::string& fileName, std::int16_t aNumber,
                         std::size_t memoryBudget)
    : TWindow(bounds, fileName, aNumber) {
    options |= ofTileable;
    TScrollBar* h = standardScrollBar(*this, sbHorizontal | sbHandleKeyboard);
    TScrollBar* v = standardScrollBar(*this, sbVertical | sbHandleKeyboard);
    TRect r = getExtent();
    r.grow(-1, -1);
    viewer = insert(std::make_unique<TFileViewer>(r, h, v, fileName, memoryBudget));
}

std::string TFileWindow::getTitle(int maxSize) const {
    constexpr std::string_view ellipsis = "...";
    const std::size_t room = static_cast<std::size_t>(std::max(0, maxSize));
    const std::string shown = cp437::nameGlyphs(title);
    if (shown.size() <= room || room <= ellipsis.size()) return shown;
    // With 20 glyphs and room for 10, the result is the dots and the last 7 glyphs.
    return std::string(ellipsis) + shown.substr(shown.size() - (room - ellipsis.size()));
}

}  // namespace tv
