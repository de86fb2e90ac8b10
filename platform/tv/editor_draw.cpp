// Drawing the editor, keeping its view position and scroll bars in step with the
// cursor, and the line:column indicator.
#include <algorithm>
#include <string>

#include "platform/tv/editor.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

// Normal text, selected text: the window's scroller colours.
const TPalette cpEditor = "\x06\x07";
// The active frame's colour.
const TPalette cpIndicator = "\x02";

constexpr std::uint8_t frameLine = 0xCD;  // the double line of an active frame
constexpr std::uint8_t modifiedMark = '*';
// The indicator's ':' sits in this column, so the figures stay put as they grow.
constexpr int colonColumn = 8;

}  // namespace

const TPalette& TEditor::getPalette() const { return cpEditor; }

void TEditor::draw() {
    const TAttrPair colors = getColor(0x0201);
    const bool selection = buffer_.hasSelection();
    const EditPos selStart = buffer_.selectionStart(), selEnd = buffer_.selectionEnd();
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', lowAttr(colors), size.x);
        const std::size_t lineNo = static_cast<std::size_t>(delta.y + y);
        if (lineNo < buffer_.lineCount()) {
            const std::string& line = buffer_.line(lineNo);
            int x = 0;
            // One column more than the text, so a selected line end shows.
            for (std::size_t i = 0; i <= line.size() && x < delta.x + size.x; ++i) {
                const bool atEnd = i == line.size();
                const std::uint8_t c = atEnd ? ' ' : static_cast<std::uint8_t>(line[i]);
                const int width = columnAfter(c, x) - x;
                const EditPos p{lineNo, i};
                const bool selected = selection && p >= selStart && p < selEnd;
                if (atEnd && !selected) break;
                const std::uint8_t attr = selected ? highAttr(colors) : lowAttr(colors);
                for (int k = 0; k < width; ++k, ++x)
                    if (x >= delta.x) b.moveChar(x - delta.x, c == tabByte ? ' ' : c, attr, 1);
            }
        }
        writeLine(0, y, size.x, 1, b);
    }
    const EditPos c = buffer_.cursor();
    setCursor(shownColumn(buffer_.line(c.line), c.column) - delta.x,
              static_cast<int>(c.line) - delta.y);
}

void TEditor::update() {
    trackCursor();
    if (indicator) {
        const EditPos c = buffer_.cursor();
        indicator->setValue({shownColumn(buffer_.line(c.line), c.column), static_cast<int>(c.line)},
                            buffer_.modified());
    }
    drawView();
}

void TEditor::scrollTo(TPoint d) {
    const int lines = static_cast<int>(buffer_.lineCount());
    // One column past the widest line, for the cursor at its end.
    const int columns = widestLine() + 1;
    d.x = std::clamp(d.x, 0, std::max(0, columns - size.x));
    d.y = std::clamp(d.y, 0, std::max(0, lines - size.y));
    delta = d;
    if (hScrollBar)
        hScrollBar->setParams(delta.x, 0, std::max(0, columns - size.x), std::max(1, size.x / 2), 1);
    if (vScrollBar)
        vScrollBar->setParams(delta.y, 0, std::max(0, lines - size.y), std::max(1, size.y - 1), 1);
}

void TEditor::trackCursor() {
    const EditPos c = buffer_.cursor();
    const int x = shownColumn(buffer_.line(c.line), c.column);
    const int y = static_cast<int>(c.line);
    const TPoint viewSize{std::max(1, size.x), std::max(1, size.y)};
    TPoint d = delta;
    d.x = std::clamp(d.x, x - viewSize.x + 1, x);
    d.y = std::clamp(d.y, y - viewSize.y + 1, y);
    scrollTo(d);
}

int TEditor::widestLine() const {
    int widest = 0;
    for (std::size_t i = 0; i < buffer_.lineCount(); ++i) {
        const std::string& line = buffer_.line(i);
        // Without tabs the width is the length; the common case needs no walk.
        const int w = line.find(static_cast<char>(tabByte)) == std::string::npos
                          ? static_cast<int>(line.size())
                          : shownColumn(line, line.size());
        widest = std::max(widest, w);
    }
    return widest;
}

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) { growMode = gfGrowLoY | gfGrowHiY; }

const TPalette& TIndicator::getPalette() const { return cpIndicator; }

void TIndicator::draw() {
    const std::uint8_t color = lowAttr(getColor(1));
    TDrawBuffer b;
    b.moveChar(0, frameLine, color, size.x);
    if (modified) b.putChar(0, modifiedMark);
    const std::string line = std::to_string(location.y + 1);
    const std::string text = " " + line + ":" + std::to_string(location.x + 1) + " ";
    b.moveStr(std::max(0, colonColumn - static_cast<int>(line.size()) - 1), text, color);
    writeLine(0, 0, size.x, 1, b);
}

void TIndicator::setValue(TPoint aLocation, bool aModified) {
    if (aLocation == location && aModified == modified) return;
    location = aLocation;
    modified = aModified;
    drawView();
}

}  // namespace tv
