/*
 * Keeps a text as lines without their separators and edits it through a cursor and an anchor.
 * Cursor movements end in moveTo, which limits the position and starts, stretches or drops the
 * selection. Backspace and delete build on this: they select one step and remove it as a
 * selection. Insertions remove the selection first and then splice the new lines in. lines_ holds
 * at least one line at all times, which the code that takes the last line relies on. The pool sums
 * the memory of the buffers attached to it.
 */
#include "platform/tv/editbuffer.h"

#include <algorithm>
#include <utility>

namespace tv {

namespace {

// Letters, digits and '_', and the accented letters of the PC character set.
bool isWordByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           c == '_' || (c >= 128 && c <= 165);
}

std::vector<std::string> splitLines(std::string_view text, char separator) {
    // Room for every line at once: growing by doubling would hold the old and the new
    // array together, half again what the lines themselves cost.
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), separator)) + 1);
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) break;
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    // What follows the last separator is a line too, so the result is never empty: "a\nb\n" gives
    // "a", "b" and "", and an empty text gives one empty line.
    lines.emplace_back(text.substr(start));
    return lines;
}

}  // namespace

EditBuffer::EditBuffer() : lines_(1) {}

std::string EditBuffer::text() const {
    const std::string_view eol = lineEnd_ == LineEnd::crlf ? "\r\n" : "\n";
    std::string out;
    out.reserve(bytesUsed());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) out += eol;
        out += lines_[i];
    }
    return out;
}

void EditBuffer::setText(std::string_view bytes) {
    std::size_t lfs = 0, crlfs = 0;
    for (std::size_t i = bytes.find('\n'); i != std::string_view::npos; i = bytes.find('\n', i + 1)) {
        ++lfs;
        if (i > 0 && bytes[i - 1] == '\r') ++crlfs;
    }
    // A single bare LF rules out CR LF mode: "a\r\nb\n" has two LFs but one CR LF, so the CR stays
    // in the first line and text() gives the same bytes back.
    const bool crlf = lfs > 0 && crlfs == lfs;
    std::vector<std::string> lines = splitLines(bytes, '\n');
    if (crlf)  // every line but the last ends in the CR of its CR LF
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) lines[i].pop_back();

    lines_ = std::move(lines);
    lineEnd_ = crlf ? LineEnd::crlf : LineEnd::lf;
    cursor_ = anchor_ = {};
    selecting_ = false;
    desiredColumn_ = 0;
    modified_ = false;
}

std::size_t EditBuffer::bytesUsed() const {
    // Separators stand only between lines: "ab" and "c" with CR LF take 2 + 2 + 1 = 5 bytes.
    std::size_t n = (lines_.size() - 1) * (lineEnd_ == LineEnd::crlf ? 2 : 1);
    for (const auto& l : lines_) n += l.size();
    return n;
}

std::size_t EditBuffer::memoryFor(std::size_t bytes, std::size_t lineCount) {
    // Separators are not stored, so they cost nothing here; each line costs its string object
    // instead.
    return bytes + lineCount * sizeof(std::string);
}

std::size_t EditBuffer::memoryUsed() const {
    std::size_t n = 0;
    for (const auto& l : lines_) n += l.size();
    return memoryFor(n, lines_.size());
}

// --- Cursor and selection ---

void EditBuffer::setCursor(EditPos p, bool select) { moveTo(p, select); }

// The cursor may lie before the anchor after a backward selection; positions compare by line, then
// by column.
EditPos EditBuffer::selectionStart() const { return hasSelection() ? std::min(anchor_, cursor_) : cursor_; }
EditPos EditBuffer::selectionEnd() const { return hasSelection() ? std::max(anchor_, cursor_) : cursor_; }

std::string EditBuffer::selectedText() const {
    if (!hasSelection()) return {};
    const EditPos s = selectionStart(), e = selectionEnd();
    // Within one line the length is the difference of the columns. Across lines, "abc" and "def"
    // selected from column 1 to column 2 of the next line give "bc\nde".
    if (s.line == e.line) return lines_[s.line].substr(s.column, e.column - s.column);
    std::string out = lines_[s.line].substr(s.column);
    for (std::size_t l = s.line + 1; l < e.line; ++l) out += '\n' + lines_[l];
    out += '\n' + lines_[e.line].substr(0, e.column);
    return out;
}

void EditBuffer::moveTo(EditPos p, bool select, bool keepColumn) {
    if (select && !selecting_) {
        // The anchor takes the old cursor before that is overwritten, and then stays put, so
        // further selecting moves stretch the same selection.
        anchor_ = cursor_;
        selecting_ = true;
    } else if (!select) {
        selecting_ = false;
    }
    // The line is limited first because the column limit reads the length of that line.
    p.line = std::min(p.line, lines_.size() - 1);
    p.column = std::min(p.column, lines_[p.line].size());
    cursor_ = p;
    // Vertical moves leave the wanted column alone: going from column 20 through a line of 5 bytes
    // puts the cursor at 5, and a longer line after it gets 20 again.
    if (!keepColumn) desiredColumn_ = p.column;
}

EditPos EditBuffer::endOfText() const { return {lines_.size() - 1, lines_.back().size()}; }

// At the start of the text the cursor stays, but moveTo still runs so that select takes effect.
void EditBuffer::moveLeft(bool select) {
    if (cursor_.column > 0) moveTo({cursor_.line, cursor_.column - 1}, select);
    else if (cursor_.line > 0) moveTo({cursor_.line - 1, lines_[cursor_.line - 1].size()}, select);
    else moveTo(cursor_, select);
}

void EditBuffer::moveRight(bool select) {
    if (cursor_.column < lines_[cursor_.line].size()) moveTo({cursor_.line, cursor_.column + 1}, select);
    else if (cursor_.line + 1 < lines_.size()) moveTo({cursor_.line + 1, 0}, select);
    else moveTo(cursor_, select);
}

void EditBuffer::moveUp(bool select) { movePageUp(1, select); }
void EditBuffer::moveDown(bool select) { movePageDown(1, select); }

void EditBuffer::movePageUp(std::size_t pageHeight, bool select) {
    const std::size_t step = std::max<std::size_t>(pageHeight, 1);
    const std::size_t line = cursor_.line > step ? cursor_.line - step : 0;
    moveTo({line, desiredColumn_}, select, true);
}

void EditBuffer::movePageDown(std::size_t pageHeight, bool select) {
    const std::size_t step = std::max<std::size_t>(pageHeight, 1);
    moveTo({std::min(cursor_.line + step, lines_.size() - 1), desiredColumn_}, select, true);
}

void EditBuffer::moveLineStart(bool select) { moveTo({cursor_.line, 0}, select); }
void EditBuffer::moveLineEnd(bool select) { moveTo({cursor_.line, lines_[cursor_.line].size()}, select); }
void EditBuffer::moveTextStart(bool select) { moveTo({}, select); }
void EditBuffer::moveTextEnd(bool select) { moveTo(endOfText(), select); }

void EditBuffer::moveWordLeft(bool select) {
    if (cursor_.column == 0) return moveLeft(select);  // to the end of the line above
    const std::string& s = lines_[cursor_.line];
    // Skips the non-word bytes to the left and then the word itself: in "foo, bar" column 5 goes
    // to 3 and on to 0.
    std::size_t c = cursor_.column;
    while (c > 0 && !isWordByte(static_cast<unsigned char>(s[c - 1]))) --c;
    while (c > 0 && isWordByte(static_cast<unsigned char>(s[c - 1]))) --c;
    moveTo({cursor_.line, c}, select);
}

void EditBuffer::moveWordRight(bool select) {
    const std::string& s = lines_[cursor_.line];
    if (cursor_.column == s.size()) return moveRight(select);  // to the start of the next line
    // Skips the rest of the word and then the gap after it: in "foo, bar" column 0 goes to 3 and
    // on to 5.
    std::size_t c = cursor_.column;
    while (c < s.size() && isWordByte(static_cast<unsigned char>(s[c]))) ++c;
    while (c < s.size() && !isWordByte(static_cast<unsigned char>(s[c]))) ++c;
    moveTo({cursor_.line, c}, select);
}

// --- Editing ---

void EditBuffer::replaceSelection() {
    if (hasSelection()) deleteSelection();
    selecting_ = false;
}

void EditBuffer::insertChar(std::uint8_t c) {
    if (c == '\n' || c == '\r') return newLine();
    replaceSelection();
    lines_[cursor_.line].insert(cursor_.column, 1, static_cast<char>(c));
    moveTo({cursor_.line, cursor_.column + 1}, false);
    modified_ = true;
}

void EditBuffer::insertText(std::string_view text) {
    replaceSelection();
    // Tested after replaceSelection, so inserting an empty text still deletes the selection.
    if (text.empty()) return;
    std::vector<std::string> pieces = splitLines(text, '\n');
    std::string& current = lines_[cursor_.line];
    const std::string tail = current.substr(cursor_.column);
    current.erase(cursor_.column);
    current += pieces.front();
    // Worked out before the tail is joined on, so the cursor lands right after the inserted text:
    // "x\ny" at column 1 of "ab" gives "ax" and "yb", with the cursor at column 1 of the second.
    const EditPos end{cursor_.line + pieces.size() - 1,
                      pieces.size() == 1 ? current.size() : pieces.back().size()};
    pieces.back() += tail;
    // Inserting into lines_ can move its strings and leave current dangling, so current must not
    // be used after that.
    if (pieces.size() == 1) current += tail;
    else lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(cursor_.line) + 1,
                       std::make_move_iterator(pieces.begin() + 1), std::make_move_iterator(pieces.end()));
    moveTo(end, false);
    modified_ = true;
}

void EditBuffer::newLine() { insertText("\n"); }

// Both select the byte (or line end) beside the cursor and delete it as a selection.
void EditBuffer::backspace() {
    // At the start of the text this leaves the anchor equal to the cursor, so nothing is deleted
    // and modified_ keeps its value.
    if (!hasSelection()) moveLeft(true);
    deleteSelection();
}

void EditBuffer::deleteChar() {
    if (!hasSelection()) moveRight(true);
    deleteSelection();
}

void EditBuffer::deleteSelection() {
    if (!hasSelection()) {
        // An empty selection is ended as well; otherwise the next selecting move would stretch
        // from the old anchor.
        selecting_ = false;
        return;
    }
    const EditPos s = selectionStart(), e = selectionEnd();
    std::string& first = lines_[s.line];
    // Joins what precedes the selection to what follows it: "abc" and "def" cut from column 1 to
    // column 2 of the next line become "af". The erase then drops the lines after the first up to
    // the last selected one, none when both ends share a line.
    first = first.substr(0, s.column) + lines_[e.line].substr(e.column);
    lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(s.line) + 1,
                 lines_.begin() + static_cast<std::ptrdiff_t>(e.line) + 1);
    moveTo(s, false);
    modified_ = true;
}

void EditBuffer::cut(EditClipboard& clip) {
    if (!hasSelection()) return;
    copy(clip);
    deleteSelection();
}

void EditBuffer::copy(EditClipboard& clip) const {
    if (hasSelection()) clip.text = selectedText();
}

void EditBuffer::paste(const EditClipboard& clip) {
    // An empty clipboard must not reach insertText, which would delete the selection and put
    // nothing in its place.
    if (!clip.text.empty()) insertText(clip.text);
}

// --- Editor pool ---

std::size_t EditorPool::used() const {
    std::size_t n = 0;
    // Summed afresh on each call, so edits need not be reported, but every attached buffer must
    // still exist.
    for (const EditBuffer* b : buffers_) n += b->memoryUsed();
    return n;
}

std::size_t EditorPool::available() const {
    const std::size_t inUse = used();
    // Loaded text can exceed the budget, and the unsigned difference would then wrap to a huge
    // value.
    return inUse < budget_ ? budget_ - inUse : 0;
}

void EditorPool::attach(const EditBuffer& buffer) {
    // Buffers are told apart by address; attaching one twice must not count its memory twice.
    if (std::find(buffers_.begin(), buffers_.end(), &buffer) == buffers_.end()) buffers_.push_back(&buffer);
}

void EditorPool::detach(const EditBuffer& buffer) {
    // Does nothing for a buffer that is not attached.
    buffers_.erase(std::remove(buffers_.begin(), buffers_.end(), &buffer), buffers_.end());
}

}  // namespace tv
