/*
 * Turns key, mouse, command and scroll bar events into cursor moves and edits on buffer_. After a
 * handled key, command or mouse step, update() scrolls the cursor into view, refreshes the
 * indicator and redraws. The buffer counts columns in bytes, while delta and the mouse count shown
 * columns, so the static column functions convert between the two. Typing, Enter, Tab and paste
 * first ask roomFor(), since they make the text grow.
 */
#include "platform/tv/editor.h"

#include <algorithm>

#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

// Codes below this are not text: editKey() returns false for them, which leaves the event
// uncleared for other views. Tab and Enter never get that far, as they are matched by key code
// first.
constexpr std::uint8_t firstTypedChar = 0x20;

}  // namespace

TEditor::TEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                 TIndicator* anIndicator, TEditorServices& aServices)
    : TView(bounds),
      hScrollBar(aHScrollBar),
      vScrollBar(aVScrollBar),
      indicator(anIndicator),
      services(aServices) {
    growMode = gfGrowHiX | gfGrowHiY;
    options |= ofSelectable | ofFirstClick;
    // The cmScrollBarChanged messages handled below arrive as broadcasts, so the mask must let
    // them in.
    eventMask |= evBroadcast;
    showCursor();
    // The bars and the indicator start hidden; setState() shows them later.
    showParts(false);
    update();
}

// The base class goes first and may consume the event, so event.what is read only after it
// returns.
void TEditor::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
    case evMouseDown:
        trackMouse(event);
        clearEvent(event);
        break;
    case evKeyDown:
        // A key counts as handled even when roomFor() refused the edit, so it is not passed on
        // after the message.
        if (moveKey(event) || editKey(event)) {
            update();
            clearEvent(event);
        }
        break;
    case evCommand:
        if (clipboardCommand(event.message.command)) {
            update();
            clearEvent(event);
        }
        break;
    case evBroadcast:
        // The null test matters: a missing bar is nullptr too, and would otherwise match a
        // broadcast that carries no sender.
        if (event.message.command == cmScrollBarChanged && event.message.infoPtr != nullptr &&
            (event.message.infoPtr == hScrollBar || event.message.infoPtr == vScrollBar)) {
            const TPoint d{hScrollBar ? hScrollBar->value : delta.x,
                           vScrollBar ? vScrollBar->value : delta.y};
            // Only the view position changes here. The cursor keeps its place in the text and may
            // leave the view until the next update() scrolls back to it.
            if (d != delta) {
                delta = d;
                drawView();
            }
        }
        break;
    default:
        break;
    }
}

bool TEditor::moveKey(const TEvent& event) {
    const bool select = (event.keyDown.controlKeyState & kbShift) != 0;
    // A page is one line short of the view, so 20 rows move by 19 and one line stays visible; it
    // is at least 1 even in a tiny view.
    const int page = std::max(1, size.y - 1);
    switch (event.keyDown.keyCode) {
    case kbLeft: buffer_.moveLeft(select); break;
    case kbRight: buffer_.moveRight(select); break;
    case kbUp: buffer_.moveUp(select); break;
    case kbDown: buffer_.moveDown(select); break;
    case kbCtrlLeft: buffer_.moveWordLeft(select); break;
    case kbCtrlRight: buffer_.moveWordRight(select); break;
    case kbHome: buffer_.moveLineStart(select); break;
    case kbEnd: buffer_.moveLineEnd(select); break;
    case kbCtrlHome: case kbCtrlPgUp: buffer_.moveTextStart(select); break;
    case kbCtrlEnd: case kbCtrlPgDn: buffer_.moveTextEnd(select); break;
    // A page moves the text and the cursor together, so the cursor keeps its row.
    case kbPgUp:
        scrollTo({delta.x, delta.y - page});
        buffer_.movePageUp(static_cast<std::size_t>(page), select);
        break;
    case kbPgDn:
        scrollTo({delta.x, delta.y + page});
        buffer_.movePageDown(static_cast<std::size_t>(page), select);
        break;
    default: return false;
    }
    return true;
}

// Without a pool there is no limit. The name passed to ask() is a dummy, as this message does not
// use one.
bool TEditor::roomFor(std::size_t bytes, std::size_t lineEnds) {
    if (!services.pool || EditBuffer::memoryFor(bytes, lineEnds) <= services.pool->available()) return true;
    std::string name;
    services.ask(edOutOfMemory, name);
    return false;
}

bool TEditor::editKey(const TEvent& event) {
    switch (event.keyDown.keyCode) {
    case kbEnter:
        if (roomFor(0, 1)) buffer_.newLine();
        return true;
    case kbBack: buffer_.backspace(); return true;
    case kbDel: buffer_.deleteChar(); return true;
    case kbTab:
        if (roomFor(1, 0)) buffer_.insertChar(tabByte);
        return true;
    // These keys share the code of the menu commands, so both routes apply the same memory check.
    case kbShiftDel: return clipboardCommand(cmCut);
    case kbCtrlIns: return clipboardCommand(cmCopy);
    case kbShiftIns: return clipboardCommand(cmPaste);
    default: break;
    }
    const std::uint8_t c = event.keyDown.charCode();
    if (c < firstTypedChar) return false;
    if (roomFor(1, 0)) buffer_.insertChar(c);
    return true;
}

bool TEditor::clipboardCommand(Command command) {
    switch (command) {
    case cmCut: buffer_.cut(services.clipboard); return true;
    case cmCopy: buffer_.copy(services.clipboard); return true;
    case cmPaste: {
        const std::string& text = services.clipboard.text;
        // Each newline in the clipboard adds a line, which costs memory beyond its byte: "a\nb\n"
        // is checked as 4 bytes and 2 line ends.
        if (roomFor(text.size(), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'))))
            buffer_.paste(services.clipboard);
        return true;
    }
    case cmClear: buffer_.deleteSelection(); return true;
    default: return false;
    }
}

// The first step places the cursor, stretching the selection only if Shift is held; select then
// turns true, so each later step of the drag stretches it.
void TEditor::trackMouse(TEvent& event) {
    bool select = (event.mouse.controlKeyState & kbShift) != 0;
    followMouse(event, [&](const TEvent& e) {
        TPoint p = makeLocal(e.mouse.where);
        // Dragging past an edge scrolls the text that way.
        TPoint d = delta;
        // The scroll distance is how far the mouse is outside. With size.x 60 and p.x 62 the text
        // moves 3 columns, and p.x is then clamped to 59.
        if (p.x < 0) d.x += p.x;
        if (p.x >= size.x) d.x += p.x - size.x + 1;
        if (p.y < 0) d.y += p.y;
        if (p.y >= size.y) d.y += p.y - size.y + 1;
        scrollTo(d);
        p.x = std::clamp(p.x, 0, std::max(0, size.x - 1));
        p.y = std::clamp(p.y, 0, std::max(0, size.y - 1));
        // Must follow scrollTo(), which may have changed delta. A click below the text lands on
        // the last line; the subtraction relies on the buffer having at least one line.
        const std::size_t line =
            std::min(static_cast<std::size_t>(delta.y + p.y), buffer_.lineCount() - 1);
        buffer_.setCursor({line, columnAt(buffer_.line(line), delta.x + p.x)}, select);
        select = true;
        update();
    });
}

void TEditor::setState(std::uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // Either flag changing means the pair has to be tested again, not just the flag passed in.
    if (aState & (sfActive | sfSelected)) showParts(getState(sfActive | sfSelected));
}

void TEditor::showParts(bool enable) {
    for (TView* part : {static_cast<TView*>(hScrollBar), static_cast<TView*>(vScrollBar),
                        static_cast<TView*>(indicator)}) {
        if (!part) continue;
        if (enable)
            part->show();
        else
            part->hide();
    }
}

// The scroll limits depend on the view's size, so they are worked out again once the new bounds
// are set.
void TEditor::changeBounds(const TRect& bounds) {
    setBounds(bounds);
    update();
}

// A tab always moves on: from column 3 it reaches 8, and from 8 it reaches 16.
int TEditor::columnAfter(std::uint8_t c, int x) { return c == tabByte ? (x / tabStop + 1) * tabStop : x + 1; }

// Walks from the line start because a tab's width depends on where it begins. In "a\tb" offset 2
// is shown at column 8. An offset past the end gives the full width of the line.
int TEditor::shownColumn(const std::string& line, std::size_t column) {
    int x = 0;
    for (std::size_t i = 0; i < column && i < line.size(); ++i) x = columnAfter(static_cast<std::uint8_t>(line[i]), x);
    return x;
}

// In "a\tb" the tab covers columns 1 to 7: column 4 is nearer its start and gives offset 1, column
// 5 gives offset 2. A column beyond the text gives the line's length.
std::size_t TEditor::columnAt(const std::string& line, int shown) {
    int x = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const int next = columnAfter(static_cast<std::uint8_t>(line[i]), x);
        // A click on the right half of a wide tab lands after it.
        if (shown < next) return shown - x < next - shown ? i : i + 1;
        x = next;
    }
    return line.size();
}

}  // namespace tv
