// The editor window on the headless back end: typing and deleting, selections and the
// shared clipboard, scrolling, saving and reloading files byte for byte, and the save
// question when an edited window closes.
#include "platform/tv/editor.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <variant>

#include "platform/tv/editwindow.h"
#include "platform/tv/scrollbar.h"
#include "support/file_text.h"
#include "support/scratch_dir.h"
#include "tv_fixture.h"

using testing_support::fileText;

namespace {

using namespace tv;

// One step of typing: text typed as keys, or one key with its shift state.
struct Key {
    KeyCode code = kbNoKey;
    std::uint16_t shift = 0;
};
using Step = std::variant<std::string, Key>;

constexpr Key shifted(KeyCode k) { return {k, kbShift}; }

struct Asked {
    int kind;
    std::string name;
    friend bool operator==(const Asked&, const Asked&) = default;
};

// A program with editor services whose dialog function notes every question and gives
// the answers queued for it (cmOK once they run out); "Save file as" answers with
// saveAsName, or cancels while it is empty.
struct EditorHarness {
    EditorHarness() {
        services.editorDialog = [this](int kind, std::string& name) -> Command {
            asked.push_back({kind, name});
            if (kind == edSaveAs) {
                if (saveAsName.empty()) return cmCancel;
                name = saveAsName;
                return cmOK;
            }
            if (answers.empty()) return cmOK;
            const Command c = answers.front();
            answers.pop_front();
            return c;
        };
    }

    TEditWindow* open(const std::string& file, TRect bounds = TRect(0, 0, 40, 10)) {
        return app.program.insertWindow(std::make_unique<TEditWindow>(bounds, file, 1, services));
    }
    void type(const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            if (const auto* text = std::get_if<std::string>(&s))
                app.display.pushText(*text);
            else
                app.display.pushKey(std::get<Key>(s).code, std::get<Key>(s).shift);
        }
    }
    // Runs the program until the queued input is used up.
    void run() {
        try {
            app.program.execute();
        } catch (const THeadlessStarved&) {
        }
    }
    bool isOpen(const TView* w) const { return app.program.deskTop->indexOf(w) >= 0; }

    tvtest::App app;
    TEditorServices services;
    std::vector<Asked> asked;
    std::deque<Command> answers;
    std::string saveAsName;
};

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The screen as last shown, without drawing it again.
std::string shownScreen(const tvtest::App& app) {
    std::string all;
    for (int y = 0; y < app.display.size().y; ++y) all += app.display.row(y) + "\n";
    return all;
}

TEST(Editor, TypingAndDeletingAcrossLines) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string text;
        EditPos cursor;
    };
    const std::vector<Case> cases = {
        {"Enter splits lines", {"one", Key{kbEnter}, "two"}, "one\ntwo", {1, 3}},
        {"Enter in mid-line", {"onetwo", Key{kbLeft}, Key{kbLeft}, Key{kbLeft}, Key{kbEnter}},
         "one\ntwo", {1, 0}},
        {"Backspace at a line start joins it to the line above",
         {"one", Key{kbEnter}, "two", Key{kbHome}, Key{kbBack}}, "onetwo", {0, 3}},
        {"Del at a line end joins the next line",
         {"one", Key{kbEnter}, "two", Key{kbUp}, Key{kbEnd}, Key{kbDel}}, "onetwo", {0, 3}},
        {"Backspace and Del within a line", {"abcd", Key{kbLeft}, Key{kbBack}, Key{kbHome}, Key{kbDel}},
         "bd", {0, 0}},
        {"Backspace at the start of the text does nothing", {Key{kbBack}, Key{kbDel}}, "", {0, 0}},
        {"Ctrl+Home and Ctrl+End", {"ab", Key{kbEnter}, "cd", Key{kbCtrlHome}, "1", Key{kbCtrlEnd}, "2"},
         "1ab\ncd2", {1, 3}},
        {"Tab and the PC character set are typed as bytes", {"a", Key{kbTab}, "\xDB"}, "a\t\xDB", {0, 3}},
        {"keys that are not text are left alone", {"a", Key{kbAltX}, Key{kbCtrlA}, Key{kbF2}}, "a", {0, 1}},
    };
    for (const Case& c : cases) {
        EditorHarness h;
        TEditWindow* w = h.open("");
        h.type(c.steps);
        h.run();
        EXPECT_EQ(w->editor->buffer().text(), c.text) << c.what;
        EXPECT_EQ(w->editor->buffer().cursor(), c.cursor) << c.what;
    }
}

TEST(Editor, ShowsTheTextTabsWidenedAndTheCursorWhereTyped) {
    EditorHarness h;
    h.open("");
    h.type({"one", Key{kbEnter}, "a", Key{kbTab}, "b"});
    h.run();
    // The window's inside starts at screen column 1 of row 2.
    EXPECT_EQ(h.app.row(2).substr(1, 10), "one       ");
    EXPECT_EQ(h.app.row(3).substr(1, 10), "a       b ");
    EXPECT_TRUE(h.app.display.cursorVisible());
    EXPECT_EQ(h.app.display.cursor(), (TPoint{10, 3}));
    // The indicator on the bottom frame line: modified, line 2, column 10.
    const std::string bottom = h.app.row(10);
    EXPECT_EQ(bottom[2], '*');
    EXPECT_EQ(bottom.substr(8, 6), " 2:10 ");
}

TEST(Editor, ShiftMovementSelectsAndTheClipboardIsSharedBetweenEditors) {
    EditorHarness h;
    TEditWindow* first = h.open("");
    h.type({"hello world", Key{kbHome}});
    for (int i = 0; i < 5; ++i) h.type({shifted(kbRight)});
    h.run();
    EXPECT_EQ(first->editor->buffer().selectedText(), "hello");
    // The selected cells are drawn in the selection colour.
    const TAttrPair colors = first->editor->getColor(0x0201);
    EXPECT_EQ(h.app.display.attr(1, 2), highAttr(colors));
    EXPECT_EQ(h.app.display.attr(7, 2), lowAttr(colors));

    h.type({Key{kbShiftDel}, Key{kbEnd}, Key{kbShiftIns}});
    h.run();
    EXPECT_EQ(first->editor->buffer().text(), " worldhello");

    // A selection over a line end, copied with Ctrl+Ins into another window.
    h.type({Key{kbEnter}, "ab", Key{kbEnter}, "cd", Key{kbUp}, Key{kbHome}, shifted(kbDown),
            shifted(kbRight), Key{kbCtrlIns}});
    h.run();
    EXPECT_EQ(h.services.clipboard.text, "ab\nc");
    TEditWindow* second = h.open("", TRect(40, 0, 80, 10));
    h.type({"<", Key{kbShiftIns}, ">"});
    h.run();
    EXPECT_EQ(second->editor->buffer().text(), "<ab\nc>");

    // Typing replaces a selection.
    h.type({shifted(kbHome), "X"});
    h.run();
    EXPECT_EQ(second->editor->buffer().text(), "<ab\nX");
}

TEST(Editor, AClickPlacesTheCursorAndDraggingSelects) {
    EditorHarness h;
    TEditWindow* w = h.open("");
    h.type({"first", Key{kbEnter}, "a", Key{kbTab}, "tail"});
    h.run();
    // Screen column 1 is text column 0; the tab fills text columns 1..7.
    h.app.display.pushClick({3, 2});
    h.run();
    EXPECT_EQ(w->editor->buffer().cursor(), (EditPos{0, 2}));
    h.app.display.pushClick({7, 3});
    h.run();
    EXPECT_EQ(w->editor->buffer().cursor(), (EditPos{1, 2})) << "right half of the tab";
    h.app.display.pushMouse(evMouseDown, {2, 2});
    h.app.display.pushMouse(evMouseMove, {4, 3});
    h.app.display.pushMouse(evMouseUp, {4, 3});
    h.run();
    EXPECT_EQ(w->editor->buffer().selectedText(), "irst\na");
}

TEST(Editor, ScrollsToKeepTheCursorInViewAndTheBarsFollow) {
    EditorHarness h;
    // Inside: 18 columns by 6 rows.
    TEditWindow* w = h.open("", TRect(0, 0, 20, 8));
    h.type({"abcdefghijklmnopqrstuvwxyz0123"});
    h.run();
    EXPECT_EQ(w->editor->delta.x, 13);
    EXPECT_EQ(h.app.row(2).substr(1, 18), "nopqrstuvwxyz0123 ");
    EXPECT_EQ(w->editor->hScrollBar->value, 13);
    h.type({Key{kbHome}});
    for (int i = 0; i < 9; ++i) h.type({Key{kbEnter}});
    h.run();
    EXPECT_EQ(w->editor->delta, (TPoint{0, 4}));
    EXPECT_EQ(w->editor->vScrollBar->value, 4);
    EXPECT_EQ(h.app.row(7).substr(1, 3), "abc");

    // Moving the bar scrolls the text without moving the cursor.
    w->editor->vScrollBar->setValue(0);
    EXPECT_EQ(w->editor->delta.y, 0);
    EXPECT_EQ(w->editor->buffer().cursor(), (EditPos{9, 0}));
    // PgUp moves text and cursor a page together.
    h.type({Key{kbCtrlEnd}, Key{kbPgUp}});
    h.run();
    EXPECT_EQ(w->editor->buffer().cursor().line, 4u);
}

TEST(Editor, SavesAndReloadsFilesByteForByte) {
    const std::vector<std::pair<const char*, std::string>> files = {
        {"CR LF lines", "line 1\r\n\tx\xB0\xDB\r\n\r\n"},
        {"LF lines with a stray CR and no last line end", "a\rb\nc\n\nlast"},
    };
    for (const auto& [what, bytes] : files) {
        testing_support::ScratchDir dir;
        const std::string path = dir.file("NOTES.TXT");
        writeFile(path, bytes);
        EditorHarness h;
        TEditWindow* w = h.open(path);
        ASSERT_NE(w, nullptr) << what;
        EXPECT_EQ(w->editor->buffer().lineEnd() == EditBuffer::LineEnd::crlf,
                  std::string(bytes).find("\r\n") != std::string::npos) << what;
        h.type({Key{kbCtrlEnd}, "!"});
        h.app.display.push(TEvent::command(cmSave));
        h.run();
        EXPECT_EQ(fileText(path), bytes + "!") << what;
        EXPECT_FALSE(w->editor->buffer().modified()) << what;
        TEditWindow* again = h.open(dir.file("notes.txt"));
        ASSERT_NE(again, nullptr) << what;
        EXPECT_EQ(again->editor->buffer().text(), bytes + "!") << what;
        EXPECT_TRUE(h.asked.empty()) << what;
    }
}

TEST(Editor, ClosingAModifiedWindowAsksAndFollowsTheAnswer) {
    struct Case {
        Command command;  // how the window is asked to go
        Command answer;
        bool staysOpen;
        const char* fileAfter;
    };
    const std::vector<Case> cases = {
        {cmClose, cmYes, false, "old!"},
        {cmClose, cmNo, false, "old"},
        {cmClose, cmCancel, true, "old"},
        {cmQuit, cmNo, false, "old"},
    };
    for (const Case& c : cases) {
        testing_support::ScratchDir dir;
        const std::string path = dir.file("NOTEPAD.TXT");
        writeFile(path, "old");
        EditorHarness h;
        TEditWindow* w = h.open(path);
        h.answers = {c.answer};
        h.type({Key{kbEnd}, "!"});
        h.app.display.push(TEvent::command(c.command));
        h.run();
        const std::vector<Asked> expected = {{edSaveModify, path}};
        EXPECT_EQ(h.asked, expected) << c.answer;
        EXPECT_EQ(fileText(path), c.fileAfter) << c.answer;
        if (c.command == cmClose) {
            EXPECT_EQ(h.isOpen(w), c.staysOpen) << c.answer;
        }
        if (c.staysOpen) {
            EXPECT_TRUE(w->editor->buffer().modified());
        }
    }
}

TEST(Editor, AnUntitledTextIsSavedUnderTheNameAskedFor) {
    testing_support::ScratchDir dir;
    EditorHarness h;
    TEditWindow* w = h.open("");
    h.answers = {cmYes};
    h.saveAsName = dir.file("new.txt");
    h.type({"text"});
    h.app.display.push(TEvent::command(cmClose));
    h.run();
    const std::vector<Asked> expected = {{edSaveUntitled, ""}, {edSaveAs, ""}};
    EXPECT_EQ(h.asked, expected);
    EXPECT_FALSE(h.isOpen(w));
    EXPECT_EQ(fileText(dir.file("new.txt")), "text");
}

TEST(Editor, FailuresAreReportedAndKeepTheText) {
    testing_support::ScratchDir dir;
    // A file that cannot be read opens no window (saving it would replace the file).
    std::filesystem::create_directory(dir.file("DIR.TXT"));
    EditorHarness h;
    EXPECT_EQ(h.open(dir.file("DIR.TXT")), nullptr);
    EXPECT_EQ(h.asked, (std::vector<Asked>{{edReadError, dir.file("DIR.TXT")}}));

    // A file beyond what the pool has left is refused as "Not enough memory" and opens
    // no window.
    h.asked.clear();
    writeFile(dir.file("BIG.TXT"), std::string(5000, '\n'));
    EditorPool pool(4096);
    h.services.pool = &pool;
    EXPECT_EQ(h.open(dir.file("BIG.TXT")), nullptr);
    EXPECT_EQ(h.asked, (std::vector<Asked>{{edOutOfMemory, dir.file("BIG.TXT")}}));
    EXPECT_EQ(pool.used(), 0u);
    h.services.pool = nullptr;

    // A save that cannot create its file keeps the window open and the text modified.
    h.asked.clear();
    const std::string nowhere = dir.file("missing/NOTE.TXT");
    TEditWindow* w = h.open(nowhere);
    ASSERT_NE(w, nullptr);
    h.answers = {cmYes};
    h.type({"keep me"});
    h.app.display.push(TEvent::command(cmClose));
    h.run();
    EXPECT_EQ(h.asked, (std::vector<Asked>{{edSaveModify, nowhere}, {edCreateError, nowhere}}));
    EXPECT_TRUE(h.isOpen(w));
    EXPECT_TRUE(w->editor->buffer().modified());
    EXPECT_EQ(w->editor->buffer().text(), "keep me");
}

TEST(Editor, TheDefaultDialogAsksInAMessageBox) {
    testing_support::ScratchDir dir;
    EditorHarness h;
    h.services.editorDialog = defaultEditorDialog(h.app.program);
    TEditWindow* w = h.open("");
    h.type({"x"});
    h.app.display.push(TEvent::command(cmClose));
    h.run();
    EXPECT_NE(shownScreen(h.app).find("Save untitled file?"), std::string::npos) << shownScreen(h.app);
    EXPECT_TRUE(h.isOpen(w));
    // No (its hot key) closes the window without saving.
    h.app.display.push(TEvent::command(cmClose));
    h.type({"n"});
    h.run();
    EXPECT_FALSE(h.isOpen(w));
}

TEST(Editor, EditsBeyondThePoolAreRefused) {
    // Room for the empty line and two bytes: the third byte, a new line and a paste
    // each get "Not enough memory" and change nothing.
    EditorPool pool(EditBuffer::memoryFor(2, 1));  // outlives the window's editor
    EditorHarness h;
    h.services.pool = &pool;
    TEditWindow* w = h.open("");
    ASSERT_NE(w, nullptr);
    h.type({"abc", Key{kbEnter}});
    h.services.clipboard.text = "x";
    h.app.display.push(TEvent::command(cmPaste));
    h.run();
    EXPECT_EQ(w->editor->buffer().text(), "ab");
    EXPECT_EQ(h.asked, (std::vector<Asked>(3, Asked{edOutOfMemory, ""})));
}

TEST(Editor, ANameTypedForSaveAsIsStoredAsUtf8) {
    // É reaches the program as the PC byte 0x90; the file gets the UTF-8 name.
    testing_support::ScratchDir dir;
    EditorHarness h;
    h.services.editorDialog = defaultEditorDialog(h.app.program);
    TEditWindow* w = h.open("");
    h.type({"x"});
    h.app.display.push(TEvent::command(cmSaveAs));
    h.type({dir.file("H\x90ROS.TXT"), Key{kbEnter}});
    h.run();
    EXPECT_TRUE(std::filesystem::exists(dir.file("H\xC3\x89ROS.TXT"))) << shownScreen(h.app);
    EXPECT_EQ(w->editor->fileName(), dir.file("H\xC3\x89ROS.TXT"));
}

}  // namespace
