/*
 * Runs text wrapping as a plain function over a table of cases, then checks a label's highlighting
 * in a dialog on the headless display. The second test focuses the first of two input lines, keeps
 * the attribute its label is drawn with, moves the focus with an Alt key and compares the
 * attribute again.
 */
#include "platform/tv/statictext.h"

#include <gtest/gtest.h>

#include "platform/tv/dialog.h"
#include "platform/tv/label.h"
#include "platform/tv/inputline.h"
#include "tv_fixture.h"

namespace {

using namespace tv;

TEST(StaticText, WrapsWordsCentresMarkedLinesAndBreaksLines) {
    struct Case {
        const char* what;
        std::string text;
        int width;
        // Each row holds the column its text starts at and the text: a four-letter word centred in
        // 10 columns starts at (10 - 4) / 2 = 3.
        std::vector<TTextRow> rows;
    };
    // A hex escape takes in every hex digit after it, so the marked text that begins with "aa" has
    // its literal split after the 03.
    const std::vector<Case> cases = {
        {"fits", "Hit", 10, {{0, "Hit"}}},
        {"wraps at a blank", "one two three", 8, {{0, "one two"}, {0, "three"}}},
        {"cuts a long word", "abcdefghij", 4, {{0, "abcd"}, {0, "efgh"}, {0, "ij"}}},
        {"keeps leading blanks", " Current File: x", 20, {{0, " Current File: x"}}},
        {"centres a marked line", "\x03VORN", 10, {{3, "VORN"}}},
        {"centring lasts to the line break", "\x03" "aa bb\ncc", 4, {{1, "aa"}, {1, "bb"}, {0, "cc"}}},
        {"CR, LF and CR LF each break once", "a\rb\nc\r\nd", 5, {{0, "a"}, {0, "b"}, {0, "c"}, {0, "d"}}},
        {"empty lines stay", "a\n\nb", 5, {{0, "a"}, {0, ""}, {0, "b"}}},
        {"nothing", "", 5, {}},
        {"no room", "abc", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(wrapText(c.text, c.width), c.rows);
    }
}

TEST(Label, HighlightsWhileItsLinkHasTheFocus) {
    tvtest::App app;
    auto d = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "Flag Character");
    auto* symbol = d->insert(std::make_unique<TInputLine>(TRect(12, 2, 16, 3), 2));
    auto* label = d->insert(std::make_unique<TLabel>(TRect(2, 2, 10, 3), "Symbol:", symbol));
    auto* phases = d->insert(std::make_unique<TInputLine>(TRect(12, 4, 15, 5), 2));
    d->insert(std::make_unique<TLabel>(TRect(2, 4, 10, 5), "~P~hases:", phases));
    TDialog* dialog = app.program.deskTop->insert(std::move(d));
    symbol->focus();
    EXPECT_TRUE(label->light);
    // Screen row 1 + 2; the label's text starts one column in.
    EXPECT_EQ(app.row(3).substr(3, 7), "Symbol:");
    // The attribute is read from the display as last flushed, which the row call above has just
    // done.
    const std::uint8_t lit = app.display.attr(3, 3);
    TEvent e = TEvent::key(kbAltP);
    dialog->handleEvent(e);
    EXPECT_TRUE(phases->getState(sfFocused));
    EXPECT_FALSE(label->light);
    app.flush();
    EXPECT_NE(app.display.attr(3, 3), lit);
}

}  // namespace
