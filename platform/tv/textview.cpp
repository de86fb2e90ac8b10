#include "platform/tv/textview.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>

#include "platform/dos/names.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

constexpr std::size_t tabWidth = 8;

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

}  // namespace

TFileViewer::TFileViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                         const std::string& fileName)
    : TScroller(bounds, aHScrollBar, aVScrollBar) {
    growMode = gfGrowHiX | gfGrowHiY;
    readFile(fileName);
}

bool TFileViewer::readFile(const std::string& path) {
    lines_.clear();
    const auto found = dos::findExisting(path);
    std::ifstream in;
    if (found && dos::fileExists(*found)) in.open(*found, std::ios::binary);
    isValid_ = in.is_open();
    if (isValid_) {
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        isValid_ = !in.bad();
        std::size_t start = 0;
        while (start < bytes.size()) {
            std::size_t end = bytes.find('\n', start);
            if (end == std::string::npos) end = bytes.size();
            std::string_view line(bytes.data() + start, end - start);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            lines_.push_back(expandTabs(line));
            start = end + 1;
        }
    }
    std::size_t widest = 0;
    for (const std::string& l : lines_) widest = std::max(widest, l.size());
    setLimit(static_cast<int>(widest), static_cast<int>(lines_.size()));
    return isValid_;
}

void TFileViewer::draw() {
    const std::uint8_t color = lowAttr(getColor(1));
    TDrawBuffer b;
    for (int i = 0; i < size.y; ++i) {
        b.moveChar(0, ' ', color, size.x);
        const std::size_t row = static_cast<std::size_t>(delta.y + i);
        if (row < lines_.size() && lines_[row].size() > static_cast<std::size_t>(delta.x))
            b.moveStr(0, std::string_view(lines_[row]).substr(static_cast<std::size_t>(delta.x),
                                                              static_cast<std::size_t>(size.x)),
                      color);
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
        scrollTo(delta.x, limit.y - size.y);
        break;
    default:
        return;
    }
    clearEvent(event);
}

bool TFileViewer::valid(Command) { return isValid_; }

TFileWindow::TFileWindow(const TRect& bounds, const std::string& fileName, std::int16_t aNumber)
    : TWindow(bounds, fileName, aNumber) {
    options |= ofTileable;
    TScrollBar* h = standardScrollBar(*this, sbHorizontal | sbHandleKeyboard);
    TScrollBar* v = standardScrollBar(*this, sbVertical | sbHandleKeyboard);
    TRect r = getExtent();
    r.grow(-1, -1);
    viewer = insert(std::make_unique<TFileViewer>(r, h, v, fileName));
}

std::string TFileWindow::getTitle(int maxSize) const {
    constexpr std::string_view ellipsis = "...";
    const std::size_t room = static_cast<std::size_t>(std::max(0, maxSize));
    if (title.size() <= room || room <= ellipsis.size()) return title;
    return std::string(ellipsis) + title.substr(title.size() - (room - ellipsis.size()));
}

}  // namespace tv
