#include "platform/tv/editbuffer.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

using tv::EditBuffer;
using tv::EditFileStatus;
using tv::EditPos;
using namespace std::string_view_literals;

namespace {

EditBuffer bufferWith(std::string_view text) {
    EditBuffer b;
    b.setText(text);
    return b;
}

void type(EditBuffer& b, std::string_view text) {
    for (unsigned char c : text) b.insertChar(c);
}

std::vector<unsigned char> bytesOf(std::string_view s) { return {s.begin(), s.end()}; }

// The heap this test program holds, and the most it held since the last reset: what a
// load really costs at its peak, against what the buffer counts.
std::atomic<std::size_t> heapLive{0};
std::atomic<std::size_t> heapPeak{0};

void* counted(void* p) {
    if (!p) throw std::bad_alloc();
    const std::size_t live = heapLive += ::malloc_usable_size(p);
    for (std::size_t peak = heapPeak; live > peak && !heapPeak.compare_exchange_weak(peak, live);) {
    }
    return p;
}

void uncounted(void* p) noexcept {
    if (!p) return;
    heapLive -= ::malloc_usable_size(p);
    std::free(p);
}

// The most the heap held beyond what it held before, while `work` ran.
template <class Work>
std::size_t peakHeapOf(Work work) {
    const std::size_t before = heapLive;
    heapPeak = before;
    work();
    return heapPeak - before;
}

}  // namespace

void* operator new(std::size_t n) { return counted(std::malloc(n ? n : 1)); }
void* operator new[](std::size_t n) { return counted(std::malloc(n ? n : 1)); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }
// The library's temporary buffers use the nothrow forms: they must come from the same heap.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    void* p = std::malloc(n ? n : 1);
    return p ? counted(p) : nullptr;
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { uncounted(p); }

TEST(EditBuffer, TypingAndEnterBuildLines) {
    EditBuffer b;
    EXPECT_FALSE(b.modified());
    type(b, "Bolt 3N\rHeal");
    EXPECT_TRUE(b.modified());
    ASSERT_EQ(b.lineCount(), 2u);
    EXPECT_EQ(b.line(0), "Bolt 3N");
    EXPECT_EQ(b.line(1), "Heal");
    EXPECT_EQ(b.cursor(), (EditPos{1, 4}));

    b.setCursor({0, 4});
    b.newLine();  // Enter in the middle splits the line
    EXPECT_EQ(b.text(), "Bolt\n 3N\nHeal");
    EXPECT_EQ(b.cursor(), (EditPos{1, 0}));
    EXPECT_EQ(b.bytesUsed(), b.text().size());
}

TEST(EditBuffer, BackspaceAndDeleteJoinLinesAtTheirEnds) {
    const struct {
        EditPos at;
        bool backspace;
        const char* text;
        EditPos cursor;
    } cases[] = {
        {{1, 0}, true, "abcdef\ngh", {0, 3}},   // backspace at a line start joins it to the line above
        {{0, 3}, false, "abcdef\ngh", {0, 3}},  // delete at a line end pulls the next line up
        {{0, 2}, true, "ac\ndef\ngh", {0, 1}},
        {{0, 2}, false, "ab\ndef\ngh", {0, 2}},
        {{0, 0}, true, "abc\ndef\ngh", {0, 0}},   // nothing before the start
        {{2, 2}, false, "abc\ndef\ngh", {2, 2}},  // nothing after the end
    };
    for (const auto& c : cases) {
        EditBuffer b = bufferWith("abc\ndef\ngh");
        b.setCursor(c.at);
        if (c.backspace) b.backspace();
        else b.deleteChar();
        EXPECT_EQ(b.text(), c.text) << c.at.line << "," << c.at.column << (c.backspace ? " BS" : " Del");
        EXPECT_EQ(b.cursor(), c.cursor);
        EXPECT_EQ(b.modified(), b.text() != "abc\ndef\ngh");
    }
}

TEST(EditBuffer, MovementKeepsTheDesiredColumnAndCrossesLineEnds) {
    EditBuffer b = bufferWith("first line\nab\n\nfourth line here\nlast");
    b.setCursor({0, 8});
    b.moveDown();
    EXPECT_EQ(b.cursor(), (EditPos{1, 2}));  // short line: cursor at its end
    b.moveDown();
    EXPECT_EQ(b.cursor(), (EditPos{2, 0}));
    b.moveDown();
    EXPECT_EQ(b.cursor(), (EditPos{3, 8}));  // back at the column it aimed for
    b.moveRight();
    b.moveUp();
    EXPECT_EQ(b.cursor(), (EditPos{2, 0}));  // a sideways step sets a new aim
    b.movePageDown(10);
    EXPECT_EQ(b.cursor(), (EditPos{4, 4}));  // page down stops at the last line
    b.movePageUp(3);
    EXPECT_EQ(b.cursor(), (EditPos{1, 2}));
    b.moveLineStart();
    b.moveLeft();
    EXPECT_EQ(b.cursor(), (EditPos{0, 10}));  // left from a line start goes to the end above
    b.moveRight();
    EXPECT_EQ(b.cursor(), (EditPos{1, 0}));
    b.moveTextEnd();
    EXPECT_EQ(b.cursor(), (EditPos{4, 4}));
    b.moveRight();
    EXPECT_EQ(b.cursor(), (EditPos{4, 4}));
    b.moveTextStart();
    b.moveUp();
    EXPECT_EQ(b.cursor(), (EditPos{0, 0}));
    b.setCursor({99, 99});  // a click past the text lands at its end
    EXPECT_EQ(b.cursor(), (EditPos{4, 4}));
}

TEST(EditBuffer, WordMovementStopsAtWordStarts) {
    EditBuffer b = bufferWith("Flag  *2, hold\nnext");
    const std::vector<EditPos> right = {{0, 7}, {0, 10}, {0, 14}, {1, 0}, {1, 4}, {1, 4}};
    for (const EditPos& p : right) {
        b.moveWordRight();
        EXPECT_EQ(b.cursor(), p);
    }
    const std::vector<EditPos> left = {{1, 0}, {0, 14}, {0, 10}, {0, 7}, {0, 0}, {0, 0}};
    for (const EditPos& p : left) {
        b.moveWordLeft();
        EXPECT_EQ(b.cursor(), p);
    }
}

TEST(EditBuffer, ShiftMovementSelectsAndTypingReplacesTheSelection) {
    EditBuffer b = bufferWith("one two\nthree");
    b.setCursor({0, 4});
    b.moveLineEnd(true);
    b.moveDown(true);
    EXPECT_TRUE(b.hasSelection());
    EXPECT_EQ(b.selectionStart(), (EditPos{0, 4}));
    EXPECT_EQ(b.selectionEnd(), (EditPos{1, 5}));
    EXPECT_EQ(b.selectedText(), "two\nthree");
    b.moveLeft(true);
    b.moveLeft(true);
    EXPECT_EQ(b.selectedText(), "two\nthr");
    b.moveLeft();  // plain movement drops the selection
    EXPECT_FALSE(b.hasSelection());

    b.setCursor({0, 0});
    b.moveWordRight(true);  // selection can start again from the new place
    b.insertChar('1');
    EXPECT_EQ(b.text(), "1two\nthree");
    b.setCursor({0, 1});
    b.moveTextEnd(true);
    b.backspace();
    EXPECT_EQ(b.text(), "1");

    b = bufferWith("abc");
    b.setCursor({0, 3});
    b.moveLineStart(true);  // a selection made backwards reads forwards
    EXPECT_EQ(b.selectedText(), "abc");
    b.deleteChar();
    EXPECT_EQ(b.text(), "");
}

TEST(EditBuffer, CutCopyAndPasteThroughASharedClipboard) {
    tv::EditClipboard clip;
    EditBuffer a = bufferWith("Alarm 1\nAlarm 2\nEnd");
    EditBuffer b = bufferWith("X");
    a.copy(clip);  // no selection: the clipboard keeps what it had
    EXPECT_EQ(clip.text, "");
    b.paste(clip);
    EXPECT_EQ(b.text(), "X");
    EXPECT_FALSE(b.modified());

    a.setCursor({0, 6});
    a.setCursor({1, 5}, true);
    a.cut(clip);
    EXPECT_EQ(clip.text, "1\nAlarm");
    EXPECT_EQ(a.text(), "Alarm  2\nEnd");
    EXPECT_EQ(a.cursor(), (EditPos{0, 6}));

    b.moveTextEnd();
    b.paste(clip);
    b.paste(clip);  // a multi-line paste leaves the cursor after it
    EXPECT_EQ(b.text(), "X1\nAlarm1\nAlarm");
    EXPECT_EQ(b.cursor(), (EditPos{2, 5}));

    b.setCursor({0, 0});
    b.moveDown(true);
    b.paste(clip);  // paste replaces a selection
    EXPECT_EQ(b.text(), "1\nAlarmAlarm1\nAlarm");
}

TEST(EditBuffer, SaveAndReloadAreByteExact) {
    testing_support::ScratchDir dir;
    const std::string_view files[] = {
        ""sv,                          // empty file
        "one line, no line end"sv,
        "dos text\r\nsecond\r\n"sv,    // CR LF kept
        "dos text\r\nno final end"sv,
        "unix\nlines\n\n"sv,
        "mixed\r\nends\nstay\r\n"sv,   // not all CR LF: split at LF, CRs kept as bytes
        "lone\rcarriage return"sv,
        "pc bytes \x01\xB3\xCD\xF0\x00\xFF end\n"sv,
    };
    for (std::string_view original : files) {
        dir.write("T.TXT", bytesOf(original));
        EditBuffer b;
        ASSERT_TRUE(b.load(dir.file("T.TXT")).ok());
        EXPECT_EQ(b.text(), original);
        EXPECT_FALSE(b.modified());
        std::filesystem::remove(dir.file("T.TXT"));
        ASSERT_TRUE(b.save(dir.file("T.TXT")).ok());
        EXPECT_EQ(dir.read("T.TXT"), bytesOf(original)) << original;
    }
}

TEST(EditBuffer, EditedTextIsSavedInTheFilesOwnLineEnds) {
    testing_support::ScratchDir dir;
    dir.write("notepad.txt", bytesOf("Round 1\r\n"));
    EditBuffer b;
    ASSERT_TRUE(b.load(dir.file("NOTEPAD.TXT")).ok());  // names match ignoring case
    EXPECT_EQ(b.lineEnd(), EditBuffer::LineEnd::crlf);
    b.moveTextEnd();
    type(b, "Round 2\r");
    EXPECT_TRUE(b.modified());
    ASSERT_TRUE(b.save(dir.file("NOTEPAD.TXT")).ok());
    EXPECT_FALSE(b.modified());
    EXPECT_EQ(dir.read("notepad.txt"), bytesOf("Round 1\r\nRound 2\r\n"));  // the same file
    EXPECT_FALSE(std::filesystem::exists(dir.file("NOTEPAD.TXT")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left
}

TEST(EditBuffer, LoadFailuresAreReportedAndKeepTheBuffer) {
    testing_support::ScratchDir dir;
    EditBuffer b = bufferWith("kept");
    b.insertChar('!');

    const auto missing = b.load(dir.file("NOTEPAD.TXT"));
    EXPECT_EQ(missing.status, EditFileStatus::notFound);  // a new file: empty buffer
    EXPECT_EQ(b.text(), "");
    EXPECT_FALSE(b.modified());

    b = bufferWith("kept");
    std::filesystem::create_directory(dir.file("SUB"));
    EXPECT_EQ(b.load(dir.file("SUB")).status, EditFileStatus::readFailed);
    ASSERT_EQ(::mkfifo(dir.file("PIPE.TXT").c_str(), 0600), 0);
    EXPECT_EQ(b.load(dir.file("PIPE.TXT")).status, EditFileStatus::readFailed);  // and does not wait
    dir.write("LOCKED.TXT", bytesOf("secret"));
    ::chmod(dir.file("LOCKED.TXT").c_str(), 0);
    if (::geteuid() != 0) {  // root reads it anyway
        EXPECT_EQ(b.load(dir.file("LOCKED.TXT")).status, EditFileStatus::readFailed);
    }
    EXPECT_EQ(b.text(), "kept");
}

TEST(EditBuffer, SaveFailuresLeaveTheOldFileAndTheModifiedFlag) {
    testing_support::ScratchDir dir;
    EditBuffer b = bufferWith(std::string(4096, 'x'));
    b.insertChar('y');

    const auto noDir = b.save(dir.file("NOWHERE/NOTE.TXT"));
    EXPECT_EQ(noDir.status, EditFileStatus::createFailed);
    EXPECT_FALSE(noDir.reason.empty());

    dir.write("NOTE.TXT", bytesOf("old text"));
    {
        testing_support::FileSizeLimit limit(1000);  // as on a full disk
        EXPECT_EQ(b.save(dir.file("NOTE.TXT")).status, EditFileStatus::writeFailed);
    }
    EXPECT_EQ(dir.read("NOTE.TXT"), bytesOf("old text"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_TRUE(b.modified());
}

TEST(EditBuffer, PoolCountsTheAttachedBuffers) {
    tv::EditorPool pool(65536);
    EditBuffer a = bufferWith("12345\r\n789");
    EditBuffer b = bufferWith("ab\ncd");
    pool.attach(a);
    pool.attach(b);
    pool.attach(a);
    // Each line costs its bytes and the line itself.
    constexpr std::size_t line = sizeof(std::string);
    EXPECT_EQ(pool.used(), 8u + 2 * line + 4u + 2 * line);
    b.insertText("xyz");
    EXPECT_EQ(pool.used(), 8u + 2 * line + 7u + 2 * line);
    pool.detach(a);
    EXPECT_EQ(pool.used(), 7u + 2 * line);
    EXPECT_EQ(pool.budget(), 65536u);
    EXPECT_EQ(pool.available(), 65536u - pool.used());
}

TEST(EditBuffer, LoadRefusesWhatDoesNotFitTheMemoryGiven) {
    // Empty lines cost nearly nothing on disk and a line each in memory.
    testing_support::ScratchDir dir;
    dir.write("LINES.TXT", std::vector<unsigned char>(1000, '\n'));
    const std::size_t needed = EditBuffer::memoryFor(1000, 1001);
    EditBuffer b = bufferWith("kept");
    EXPECT_EQ(b.load(dir.file("LINES.TXT"), needed - 1).status, EditFileStatus::outOfMemory);
    EXPECT_EQ(b.text(), "kept");
    ASSERT_TRUE(b.load(dir.file("LINES.TXT"), needed).ok());
    EXPECT_EQ(b.lineCount(), 1001u);
    EXPECT_LE(b.memoryUsed(), needed);
}

TEST(EditBuffer, ALoadTakesLittleMoreAtItsPeakThanItCounts) {
    // Many empty lines: what they cost is nearly all lines, none of it file bytes.
    testing_support::ScratchDir dir;
    constexpr std::size_t lines = 200000;
    dir.write("LINES.TXT", std::vector<unsigned char>(lines, '\n'));
    const std::size_t counted = EditBuffer::memoryFor(lines, lines + 1);
    EditBuffer b;
    const std::size_t peak = peakHeapOf([&] { ASSERT_TRUE(b.load(dir.file("LINES.TXT")).ok()); });
    EXPECT_EQ(b.lineCount(), lines + 1);
    EXPECT_LE(peak, counted + counted / 4) << "counted " << counted;
}
