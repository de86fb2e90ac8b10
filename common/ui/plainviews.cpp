/*
 * Draws a line of text fetched anew each time; the input view adds its prompt and cursor to that.
 */
#include "common/ui/plainviews.h"

#include <string_view>
#include <utility>

#include "common/broadcasts.h"
#include "platform/tv/drawbuffer.h"

namespace common {

namespace {

const std::string_view inputPrompt = "Input: ";
// The prompt starts in column 1; the cursor stands one column past the entry's end.
constexpr int inputCursorOffset = 9;

}  // namespace

TTEXTLINEVIEW::TTEXTLINEVIEW(const tv::TRect& bounds, std::uint16_t redrawCommand, std::function<std::string()> text)
    : tv::TRedrawView(bounds, redrawCommand), text_(std::move(text)) {}

void TTEXTLINEVIEW::draw() {
    const std::uint8_t color = tv::lowAttr(getColor(1));
    tv::TDrawBuffer b;
    // Blanks go in first, so a shorter text leaves nothing of the previous one.
    b.moveChar(0, ' ', color, size.x);
    b.moveStr(1, text_(), color);
    writeLine(0, 0, size.x, 1, b);
    // writeLine repeats its buffer on every row, so the rows below need one without the text.
    tv::TDrawBuffer blank;
    blank.moveChar(0, ' ', color, size.x);
    if (size.y > 1) writeLine(0, 1, size.x, size.y - 1, blank);
}

// The lambda holds a reference, so each draw sees the entry as it then stands.
TINPUTINTERIOR::TINPUTINTERIOR(const tv::TRect& bounds, const std::string& entry, bool selectable)
    : TTEXTLINEVIEW(bounds, CMCOMLINE, [&entry] { return std::string(inputPrompt) + entry; }), entry_(entry) {
    if (selectable) options |= tv::ofSelectable;
    showCursor();
}

void TINPUTINTERIOR::draw() {
    TTEXTLINEVIEW::draw();
    // With "3N" entered, the prompt fills columns 1 to 7, the entry 8 and 9, and the cursor stands
    // at 2 + 9 = 11.
    setCursor(static_cast<int>(entry_.size()) + inputCursorOffset, 0);
}

}  // namespace common
