#pragma once
// The text an editor window edits: lines of PC-character-set bytes with a cursor, a
// selection anchored where Shift+movement began, a modified flag, and loading and saving
// that give back the file byte for byte. The buffer has no size limit of its own; the
// editor pool below counts the memory the open buffers use, and loading a file can be
// held to what is left of it.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

struct EditPos {
    std::size_t line = 0;
    std::size_t column = 0;  // byte offset within the line, 0..length
    friend auto operator<=>(const EditPos&, const EditPos&) = default;
};

// What cut and copy put aside for paste; lines are joined by '\n'. Owned by whoever
// shares it between editors (the application), never by a buffer.
struct EditClipboard {
    std::string text;
};

// How a load or save ended. The editor window turns the failures into its messages:
// outOfMemory "Not enough memory...", readFailed "Error reading file...", createFailed
// "Error creating file...", writeFailed "Error writing file...".
enum class EditFileStatus { ok, notFound, outOfMemory, readFailed, createFailed, writeFailed };

struct EditFileResult {
    EditFileStatus status = EditFileStatus::ok;
    std::string reason;  // a one-line cause for the failures, empty on success
    bool ok() const { return status == EditFileStatus::ok; }
};

class EditBuffer {
public:
    enum class LineEnd { lf, crlf };

    EditBuffer();  // one empty line, unmodified

    // --- Text ---
    std::size_t lineCount() const { return lines_.size(); }
    const std::string& line(std::size_t n) const { return lines_.at(n); }
    LineEnd lineEnd() const { return lineEnd_; }
    // The whole text as it would be saved.
    std::string text() const;
    // Replaces the text with the bytes of a file: when every line ends in CR LF the
    // buffer keeps CR LF, otherwise it splits at LF and any CR stays a byte of its line.
    // The cursor goes to the start; the buffer counts as unmodified.
    void setText(std::string_view bytes);
    // Bytes the text takes, line ends included.
    std::size_t bytesUsed() const;
    // Memory the text takes: its bytes and what each line costs besides them. The
    // buffer's share of the editor pool.
    std::size_t memoryUsed() const;
    // What a text of bytes with lineCount lines costs, as memoryUsed counts it.
    static std::size_t memoryFor(std::size_t bytes, std::size_t lineCount);

    bool modified() const { return modified_; }
    void setModified(bool m) { modified_ = m; }

    // --- Cursor and selection ---
    EditPos cursor() const { return cursor_; }
    // Moves the cursor to p, limited to the text (for mouse clicks). With select the
    // selection stretches from its anchor to the new cursor; without, it is dropped.
    void setCursor(EditPos p, bool select = false);
    bool hasSelection() const { return selecting_ && anchor_ != cursor_; }
    EditPos selectionStart() const;
    EditPos selectionEnd() const;
    std::string selectedText() const;  // lines joined by '\n'
    void clearSelection() { selecting_ = false; }

    // Movement; each takes `select` like setCursor. Up and down keep aiming at the
    // column the cursor had when vertical movement began.
    void moveLeft(bool select = false);
    void moveRight(bool select = false);
    void moveUp(bool select = false);
    void moveDown(bool select = false);
    void moveLineStart(bool select = false);
    void moveLineEnd(bool select = false);
    void movePageUp(std::size_t pageHeight, bool select = false);
    void movePageDown(std::size_t pageHeight, bool select = false);
    void moveTextStart(bool select = false);
    void moveTextEnd(bool select = false);
    void moveWordLeft(bool select = false);
    void moveWordRight(bool select = false);

    // --- Editing --- Each replaces a selection first, as typing over a block does.
    void insertChar(std::uint8_t c);  // '\n' and '\r' split the line like Enter
    void insertText(std::string_view text);  // '\n' splits lines
    void newLine();
    void backspace();   // deletes the selection, or the byte left of the cursor
    void deleteChar();  // deletes the selection, or the byte under the cursor
    void deleteSelection();

    void cut(EditClipboard& clip);  // nothing happens without a selection
    void copy(EditClipboard& clip) const;
    void paste(const EditClipboard& clip);

    // --- Files ---
    // Reads the file (found ignoring letter case). A file that does not exist leaves an
    // empty buffer and reports notFound, so the editor can start a new file of that
    // name; every other failure leaves the buffer as it was. A text that would take more
    // memory than memoryLimit (as memoryFor counts it) is refused with outOfMemory.
    EditFileResult load(const std::string& path, std::size_t memoryLimit = SIZE_MAX);
    // Writes the text to path through a temporary file beside it, or, where no file can
    // be added to the directory, over the file itself once room for the text is
    // reserved; a failed save leaves any earlier file intact. Clears the modified flag
    // on success.
    EditFileResult save(const std::string& path);

private:
    void moveTo(EditPos p, bool select, bool keepColumn = false);
    void replaceSelection();
    EditPos endOfText() const;

    std::vector<std::string> lines_;
    LineEnd lineEnd_ = LineEnd::lf;
    EditPos cursor_;
    EditPos anchor_;
    bool selecting_ = false;
    std::size_t desiredColumn_ = 0;
    bool modified_ = false;
};

// The budget the editors share: what start-up set aside for editor text, and the memory
// the open buffers use. The pool does not own the buffers; a window attaches its buffer
// when it opens and detaches it before the buffer goes away.
class EditorPool {
public:
    explicit EditorPool(std::size_t budgetBytes = 0) : budget_(budgetBytes) {}
    std::size_t budget() const { return budget_; }
    std::size_t used() const;
    // What is left of the budget (0 when it is used up).
    std::size_t available() const;
    void attach(const EditBuffer& buffer);
    void detach(const EditBuffer& buffer);

private:
    std::size_t budget_;
    std::vector<const EditBuffer*> buffers_;
};

}  // namespace tv
