/*
 * Checks a one-line text field through what a user can see and do: keys go in, and the stored
 * text, the cursor position and the characters on the screen are compared. The fixture builds a
 * program with a dialog and one focused field, and sends key events straight to the dialog, so no
 * event loop runs. Two text forms are covered: plain PC characters of one byte each, and file
 * names, where one shown character may take several bytes. Most tests make a fresh fixture per
 * case, so selection and overwrite mode do not carry over.
 */
#include "platform/tv/inputline.h"

#include <gtest/gtest.h>

#include "platform/tv/dialog.h"
#include "tv_fixture.h"

namespace {

using namespace tv;

// An input line of 6 columns (4 characters shown between the edge cells) at screen
// column 12, row 3, focused in a dialog on the desktop.
struct LineFixture {
    // The program's desktop owns the dialog and the dialog owns the line. The two pointers below
    // only refer to them and stay valid as long as the dialog is on the desktop.
    tvtest::App app;
    TDialog* dialog;
    TInputLine* line;

    explicit LineFixture(int maxLen, std::string text = "", TInputLine::TextForm form = TInputLine::TextForm::cp437) {
        auto d = std::make_unique<TDialog>(TRect(10, 0, 40, 8), "Edit");
        line = d->insert(std::make_unique<TInputLine>(TRect(2, 2, 8, 3), maxLen, form));
        dialog = app.program.deskTop->insert(std::move(d));
        // Once the record is set and the line has the focus, the whole text is selected. Cases
        // that want to keep it must move the cursor first.
        line->setDataRecord({std::move(text)});
        line->focus();
    }
    void keys(const std::vector<KeyCode>& ks) {
        for (KeyCode k : ks) {
            TEvent e = TEvent::key(k);
            dialog->handleEvent(e);
        }
    }
    void type(std::string_view text) {
        // char may be signed, so a byte such as 0x82 goes through uint8_t first; otherwise it
        // would be sign-extended into a different key code.
        for (char c : text) keys({static_cast<KeyCode>(static_cast<std::uint8_t>(c))});
    }
    // Takes all 6 columns, the edge cells included, since those show the scroll arrows.
    std::string shown() { return app.row(3).substr(12, 6); }
};

TEST(InputLine, EditingKeys) {
    struct Case {
        const char* what;
        std::string start;
        std::vector<KeyCode> keys;
        std::string typed;
        std::string result;
        int cursor;
    };
    // The keys are sent before the typed text. For "Left, Backspace" End puts the cursor at 4,
    // Left at 3, and Backspace removes the "c" before it, leaving "abd" with the cursor at 2.
    const std::vector<Case> cases = {
        {"typing replaces the selected text", "Old", {}, "ab", "ab", 2},
        {"End keeps the text and types after it", "Old", {kbEnd}, "x", "Oldx", 4},
        {"Home then type inserts at the start", "Old", {kbHome}, "x", "xOld", 1},
        {"Left, Backspace", "abcd", {kbEnd, kbLeft, kbBack}, "", "abd", 2},
        {"Backspace removes the selection", "abcd", {kbBack}, "", "", 0},
        {"Del under the cursor", "abcd", {kbHome, kbRight, kbDel}, "", "acd", 1},
        {"Del at the end does nothing", "ab", {kbEnd, kbDel}, "", "ab", 2},
        {"Backspace at the start does nothing", "ab", {kbHome, kbBack}, "", "ab", 0},
        {"Ins switches to overwrite", "abcd", {kbHome, kbIns}, "xy", "xycd", 2},
        {"overwrite past the end appends", "ab", {kbEnd, kbIns}, "c", "abc", 3},
        {"Ctrl+Y empties the line", "abcd", {kbHome, kbCtrlY}, "z", "z", 1},
        {"control characters are not typed", "", {0x0E02, kbCtrlA}, "", "", 0},
        {"CP437 bytes are typed as they are", "", {}, "\x82\xE1", "\x82\xE1", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineFixture f(8, c.start);
        f.keys(c.keys);
        f.type(c.typed);
        EXPECT_EQ(f.line->data, c.result);
        EXPECT_EQ(f.line->curPos, c.cursor);
    }
}

TEST(InputLine, FileNamesAreEditedAsUtf8Characters) {
    // É is CP437 0x90 when typed and shown, "\xC3\x89" in the name; "\xE9" alone is no
    // UTF-8 and stays one byte, shown as its CP437 glyph.
    struct Case {
        const char* what;
        std::string start;
        std::vector<KeyCode> keys;
        std::string typed;
        std::string result;
        int cursor;  // a byte offset
        std::string shown;
    };
    // In the Left case the text is 4 bytes: End gives 4, Left goes back a whole character to 2,
    // and the "x" moves the cursor to 3. A literal is split after \xE9 because a following "b"
    // would be read as another hex digit.
    const std::vector<Case> cases = {
        {"a typed PC letter goes in as UTF-8", "", {}, "H\x90", "H\xC3\x89", 3, " H\x90   "},
        {"Backspace takes the whole character", "H\xC3\x89R", {kbEnd, kbLeft, kbBack}, "", "HR", 1, " HR   "},
        {"Left steps over a character", "\xC3\x89\xC3\x89", {kbEnd, kbLeft}, "x", "\xC3\x89x\xC3\x89", 3,
         " \x90x\x90  "},
        {"Del takes a byte that is no UTF-8", "a\xE9" "b", {kbHome, kbRight, kbDel}, "", "ab", 1, " ab   "},
        {"a name that is no UTF-8 shows its bytes", "a\xE9" "b", {kbHome}, "", "a\xE9" "b", 0, " a\xE9" "b  "},
        {"text wider than the line scrolls by characters", "\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89",
         {kbEnd}, "", "\xC3\x89\xC3\x89\xC3\x89\xC3\x89\xC3\x89", 10, "\x11\x90\x90\x90\x90 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LineFixture f(20, c.start, TInputLine::TextForm::fileName);
        f.keys(c.keys);
        f.type(c.typed);
        EXPECT_EQ(f.line->data, c.result);
        EXPECT_EQ(f.line->curPos, c.cursor);
        // Draws the final state before the screen cells are read.
        f.app.program.redraw();
        f.app.program.flushScreen();
        EXPECT_EQ(f.shown(), c.shown);
    }
    // The length limit counts bytes and never cuts a character.
    LineFixture f(4, "", TInputLine::TextForm::fileName);
    // "ab" and the first É fill the 4 bytes; the second É needs 2 more and is dropped whole.
    f.type("ab\x90\x90");
    EXPECT_EQ(f.line->data, "ab\xC3\x89");
}

TEST(InputLine, MaxLengthDropsFurtherCharacters) {
    LineFixture f(2);
    f.type("123");
    EXPECT_EQ(f.line->data, "12");
    // In overwrite mode the last character can still be replaced.
    f.keys({kbIns, kbLeft});
    // Left moved the cursor from 2 to 1, so "9" replaces the "2". The length stays at 2, which is
    // why the limit does not stop it.
    f.type("9");
    EXPECT_EQ(f.line->data, "19");
    // A record text longer than the line is cut to it.
    f.line->setDataRecord({std::string("LongName")});
    EXPECT_EQ(f.line->getDataRecord(), (TDataRecord{std::string("Lo")}));
}

TEST(InputLine, ScrollsSidewaysWithArrowsAtTheEdges) {
    LineFixture f(20);
    // After 8 characters the text is scrolled by 4, so "efgh" shows. The left arrow marks the
    // hidden part, and the right edge stays blank as nothing follows.
    f.type("abcdefgh");
    // Four characters fit; the cursor stays in view at the end.
    EXPECT_EQ(f.shown(), "\x11" "efgh ");
    f.keys({kbHome});
    EXPECT_EQ(f.shown(), " abcd\x10");
    // The cursor reaches 5, one more than fits from the start, so the text scrolls by just one
    // character and both arrows appear.
    f.keys({kbRight, kbRight, kbRight, kbRight, kbRight});
    EXPECT_EQ(f.shown(), "\x11" "bcde\x10");
    // The cursor stands one edge cell plus 5 - 1 = 4 characters into the line, on the right edge
    // cell just after the "e".
    EXPECT_EQ(f.app.display.cursor(), (TPoint{12 + 5, 3}));
}

TEST(InputLine, MaskShowsOneMarkPerCharacter) {
    LineFixture f(15);
    f.line->maskChar = '*';
    // The mask changes only what is drawn; the record still returns the typed text.
    f.type("pw1");
    EXPECT_EQ(f.shown(), " ***  ");
    EXPECT_EQ(f.line->getDataRecord(), (TDataRecord{std::string("pw1")}));
}

}  // namespace
