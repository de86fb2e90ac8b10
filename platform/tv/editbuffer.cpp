#include "platform/tv/editbuffer.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <utility>

#include "platform/dos/names.h"

namespace tv {

namespace {

// Letters, digits and '_', and the accented letters of the PC character set.
bool isWordByte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
           c == '_' || (c >= 128 && c <= 165);
}

std::vector<std::string> splitLines(std::string_view text, char separator) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) break;
        lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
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
    std::size_t n = (lines_.size() - 1) * (lineEnd_ == LineEnd::crlf ? 2 : 1);
    for (const auto& l : lines_) n += l.size();
    return n;
}

// --- Cursor and selection ---

void EditBuffer::setCursor(EditPos p, bool select) { moveTo(p, select); }

EditPos EditBuffer::selectionStart() const { return hasSelection() ? std::min(anchor_, cursor_) : cursor_; }
EditPos EditBuffer::selectionEnd() const { return hasSelection() ? std::max(anchor_, cursor_) : cursor_; }

std::string EditBuffer::selectedText() const {
    if (!hasSelection()) return {};
    const EditPos s = selectionStart(), e = selectionEnd();
    if (s.line == e.line) return lines_[s.line].substr(s.column, e.column - s.column);
    std::string out = lines_[s.line].substr(s.column);
    for (std::size_t l = s.line + 1; l < e.line; ++l) out += '\n' + lines_[l];
    out += '\n' + lines_[e.line].substr(0, e.column);
    return out;
}

void EditBuffer::moveTo(EditPos p, bool select, bool keepColumn) {
    if (select && !selecting_) {
        anchor_ = cursor_;
        selecting_ = true;
    } else if (!select) {
        selecting_ = false;
    }
    p.line = std::min(p.line, lines_.size() - 1);
    p.column = std::min(p.column, lines_[p.line].size());
    cursor_ = p;
    if (!keepColumn) desiredColumn_ = p.column;
}

EditPos EditBuffer::endOfText() const { return {lines_.size() - 1, lines_.back().size()}; }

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
    std::size_t c = cursor_.column;
    while (c > 0 && !isWordByte(static_cast<unsigned char>(s[c - 1]))) --c;
    while (c > 0 && isWordByte(static_cast<unsigned char>(s[c - 1]))) --c;
    moveTo({cursor_.line, c}, select);
}

void EditBuffer::moveWordRight(bool select) {
    const std::string& s = lines_[cursor_.line];
    if (cursor_.column == s.size()) return moveRight(select);  // to the start of the next line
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
    if (text.empty()) return;
    std::vector<std::string> pieces = splitLines(text, '\n');
    std::string& current = lines_[cursor_.line];
    const std::string tail = current.substr(cursor_.column);
    current.erase(cursor_.column);
    current += pieces.front();
    const EditPos end{cursor_.line + pieces.size() - 1,
                      pieces.size() == 1 ? current.size() : pieces.back().size()};
    pieces.back() += tail;
    if (pieces.size() == 1) current += tail;
    else lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(cursor_.line) + 1,
                       std::make_move_iterator(pieces.begin() + 1), std::make_move_iterator(pieces.end()));
    moveTo(end, false);
    modified_ = true;
}

void EditBuffer::newLine() { insertText("\n"); }

// Both select the byte (or line end) beside the cursor and delete it as a selection.
void EditBuffer::backspace() {
    if (!hasSelection()) moveLeft(true);
    deleteSelection();
}

void EditBuffer::deleteChar() {
    if (!hasSelection()) moveRight(true);
    deleteSelection();
}

void EditBuffer::deleteSelection() {
    if (!hasSelection()) {
        selecting_ = false;
        return;
    }
    const EditPos s = selectionStart(), e = selectionEnd();
    std::string& first = lines_[s.line];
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
    if (!clip.text.empty()) insertText(clip.text);
}

// --- Files ---

namespace {

EditFileResult failure(EditFileStatus status, const std::string& what, const std::string& path) {
    return {status, what + " " + path + ": " + std::strerror(errno)};
}

// Writes all of data to fd; false with errno set on failure.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Creates a file beside target that no one else uses, for the new text; -1 when the
// directory does not let us.
int createTemporary(const std::string& target, std::string& tempPath) {
    const std::filesystem::path t(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = (t.parent_path() / ("." + t.filename().string() + "." + std::to_string(::getpid()) +
                                       "-" + std::to_string(attempt) + ".tmp"))
                       .string();
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

EditFileResult EditBuffer::load(const std::string& path) {
    const auto found = dos::findExisting(path);
    if (!found) {
        setText({});
        return {EditFileStatus::notFound, "no file " + path};
    }
    const int fd = ::open(found->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failure(EditFileStatus::readFailed, "cannot open", *found);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {EditFileStatus::readFailed, *found + " is not a file"};
    }
    EditBuffer loaded;
    try {
        std::string data;
        char chunk[65536];
        for (;;) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                EditFileResult r = failure(EditFileStatus::readFailed, "cannot read", *found);
                ::close(fd);
                return r;
            }
            if (n == 0) break;
            data.append(chunk, static_cast<std::size_t>(n));
        }
        ::close(fd);
        loaded.setText(data);
    } catch (const std::bad_alloc&) {
        ::close(fd);
        return {EditFileStatus::outOfMemory, *found + " does not fit in memory"};
    }
    *this = std::move(loaded);
    return {};
}

EditFileResult EditBuffer::save(const std::string& path) {
    // Save over the existing file whatever the case of its name, and through a link to
    // the file it points at, so the link stays a link.
    std::string target = dos::findExisting(path).value_or(path);
    std::error_code ec;
    struct stat old {};
    const bool existed = ::stat(target.c_str(), &old) == 0;
    if (existed) target = std::filesystem::canonical(target, ec).string();
    if (ec) return {EditFileStatus::createFailed, "cannot resolve " + path + ": " + ec.message()};

    const std::string bytes = text();
    std::string temp;
    const int fd = createTemporary(target, temp);
    if (fd < 0) {
        if (!existed) return failure(EditFileStatus::createFailed, "cannot create", target);
        // A directory we may not add files to: write the file itself in place.
        const int direct = ::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (direct < 0) return failure(EditFileStatus::createFailed, "cannot create", target);
        const bool written = writeAll(direct, bytes);
        EditFileResult r = written ? EditFileResult{} : failure(EditFileStatus::writeFailed, "cannot write", target);
        if (::close(direct) != 0 && written) r = failure(EditFileStatus::writeFailed, "cannot write", target);
        if (r.ok()) modified_ = false;
        return r;
    }
    if (existed) ::fchmod(fd, old.st_mode & 07777);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        EditFileResult r = failure(EditFileStatus::writeFailed, "cannot write", target);
        ::unlink(temp.c_str());
        return r;
    }
    modified_ = false;
    return {};
}

// --- Editor pool ---

std::size_t EditorPool::used() const {
    std::size_t n = 0;
    for (const EditBuffer* b : buffers_) n += b->bytesUsed();
    return n;
}

void EditorPool::attach(const EditBuffer& buffer) {
    if (std::find(buffers_.begin(), buffers_.end(), &buffer) == buffers_.end()) buffers_.push_back(&buffer);
}

void EditorPool::detach(const EditBuffer& buffer) {
    buffers_.erase(std::remove(buffers_.begin(), buffers_.end(), &buffer), buffers_.end());
}

}  // namespace tv
