#pragma once
// TEditor: a multi-line text editor view over an EditBuffer. Typing inserts at the
// cursor (a tab byte shows as blanks up to the next multiple of 8), Enter splits the
// line, Backspace and Del delete the selection or one byte, joining lines at their
// ends. The arrows, Home/End, PgUp/PgDn, Ctrl+Left/Right (words) and Ctrl+Home/End
// (text start and end) move the cursor; with Shift held they stretch the selection,
// as dragging the mouse does. Shift+Del cuts, Ctrl+Ins copies and Shift+Ins pastes
// through the clipboard the program shares between its editors (cmCut, cmCopy,
// cmPaste and cmClear do the same from a menu). Lines are never wrapped: the view
// scrolls both ways to keep the cursor in sight, and linked scroll bars follow and
// move it. An indicator on the window frame shows line:column and whether the text
// was changed.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/tv/editbuffer.h"
#include "platform/tv/view.h"

namespace tv {

class TScrollBar;

// The kinds of question and message an editor asks its program for. For the file
// errors and edSaveModify `name` is the file's name; for edSaveAs it holds the name
// to offer and takes the name chosen.
enum : int {
    edOutOfMemory = 0,  // "Not enough memory for this operation."
    edReadError = 1,    // "Error reading file %s."
    edWriteError = 2,   // "Error writing file %s."
    edCreateError = 3,  // "Error creating file %s."
    edSaveModify = 4,   // "%s has been modified. Save?"  (cmYes, cmNo, cmCancel)
    edSaveUntitled = 5, // "Save untitled file?"          (cmYes, cmNo, cmCancel)
    edSaveAs = 6,       // "Save file as"                 (cmCancel, or a name chosen)
};

// Asks or tells the user something of the kinds above and returns the command that
// ended the dialog; other kinds return 0.
using TEditorDialog = std::function<Command(int kind, std::string& name)>;

// What the editors of one program share. The program owns it; every editor keeps a
// reference, so it outlives them.
struct TEditorServices {
    EditClipboard clipboard;
    // Set by the program before an editor opens (defaultEditorDialog in editwindow.h,
    // or the program's own); while empty, every question counts as cmCancel, which
    // keeps the text, and errors go unshown.
    TEditorDialog editorDialog;
    EditorPool* pool = nullptr;  // counts the open buffers when the program keeps one

    Command ask(int kind, std::string& name) const {
        return editorDialog ? editorDialog(kind, name) : Command{cmCancel};
    }
};

// Line and column of the cursor and the modified mark, drawn on the bottom line of
// the editor's window frame.
class TIndicator : public TView {
public:
    explicit TIndicator(const TRect& bounds);

    void draw() override;
    const TPalette& getPalette() const override;
    // location: the 0-based shown column (x) and line (y); redraws when anything changed.
    void setValue(TPoint location, bool modified);

    TPoint location;
    bool modified = false;
};

class TEditor : public TView {
public:
    // The scroll bars and the indicator are siblings in the same window, not owned;
    // any of them may be nullptr. services must outlive the editor.
    TEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
            TIndicator* indicator, TEditorServices& services);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(std::uint16_t aState, bool enable) override;
    void changeBounds(const TRect& bounds) override;
    const TPalette& getPalette() const override;

    EditBuffer& buffer() { return buffer_; }
    const EditBuffer& buffer() const { return buffer_; }
    // After changing the buffer directly: the scroll limits, the view position, the
    // indicator and the screen follow it.
    void update();

    // The column a byte offset of a line is shown in, and the byte offset shown at a
    // column (tabs widen), both 0-based.
    static int shownColumn(const std::string& line, std::size_t column);
    static std::size_t columnAt(const std::string& line, int shown);
    // The shown column after byte c drawn at shown column x: a tab reaches the next
    // multiple of 8, any other byte takes one column.
    static int columnAfter(std::uint8_t c, int x);

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    TIndicator* indicator;
    TPoint delta;  // the shown column and the line at the view's top-left corner

protected:
    TEditorServices& services;

private:
    static constexpr std::uint8_t tabByte = '\t';
    static constexpr int tabStop = 8;

    bool editKey(const TEvent& event);
    // True when the pool has room for text of `bytes` bytes and `lineEnds` more lines;
    // otherwise tells the user "Not enough memory" and the edit is not made.
    bool roomFor(std::size_t bytes, std::size_t lineEnds);
    bool moveKey(const TEvent& event);
    bool clipboardCommand(Command command);
    void trackMouse(TEvent& event);
    void scrollTo(TPoint d);
    // Scrolls so the cursor is in view.
    void trackCursor();
    void showParts(bool enable);
    int widestLine() const;

    EditBuffer buffer_;
};

}  // namespace tv
