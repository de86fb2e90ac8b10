// The help window over a compiled help file: opening at a context, moving between
// cross-references and following them, going back, scrolling and closing.
#include "platform/tv/helpviewer.h"

#include <gtest/gtest.h>

#include "dialog_harness.h"
#include "platform/tv/helpsource.h"

namespace {

using namespace tv;

constexpr const char* source = R"(.topic GENERAL = 0 General
The general topic.
.topic DICE = 5 Dice
Roll {three dice:THREE} or {a killing:KILLING} attack.
.topic THREE = 7 Three dice
3N rolls three dice. Back to {dice:DICE}.
.topic KILLING = 9 Killing attacks
Line 1
Line 2
Line 3
Line 4
Line 5
Line 6
Line 7
Line 8
Far down: {the general topic:GENERAL}.
)";

// The standard palette with the help window's eight entries after it.
const TPalette helpColors = "\x37\x3F\x3A\x13\x13\x30\x3E\x1E";

HelpFile helpFile() {
    const HelpCompileResult compiled = compileHelpSource(source);
    EXPECT_TRUE(compiled.ok());
    HelpFileResult r = HelpFile::parse(encodeHelpFile(compiled.topics));
    EXPECT_TRUE(r.file) << r.error;
    return std::move(*r.file);
}

struct HelpHarness {
    HelpHarness() {
        TPalette p = TProgram::standardPalette(AppPalette::color);
        p += helpColors;
        app.program.setPalette(p);
    }
    // A window of 40 by 8: the text starts at screen column 1 of row 2 and shows 6 rows.
    THelpViewer* open(HelpContext context) {
        window = app.program.insertWindow(
            std::make_unique<THelpWindow>(TRect(0, 0, 40, 8), helpFile(), context));
        return window->viewer;
    }
    void keys(std::initializer_list<KeyCode> ks) {
        for (KeyCode k : ks) app.display.pushKey(k);
        try {
            app.program.execute();
        } catch (const THeadlessStarved&) {
        }
    }
    tvtest::App app;
    THelpWindow* window = nullptr;
};

TEST(HelpViewer, OpensAtTheContextAndFollowsCrossReferencesWithTabAndEnter) {
    HelpHarness h;
    THelpViewer* v = h.open(5);
    EXPECT_NE(h.app.row(1).find(" Dice "), std::string::npos) << h.app.row(1);
    EXPECT_EQ(h.app.row(2).substr(1, 25), "Roll three dice or a kill");
    EXPECT_EQ(v->selected(), -1);

    // Cross-references in their colour, the selected one in its own.
    h.keys({kbTab});
    EXPECT_EQ(v->selected(), 0);
    EXPECT_EQ(h.app.display.attr(6, 2), helpColors[8]);  // "three dice", selected
    EXPECT_EQ(h.app.display.attr(20, 2), helpColors[7]); // "a killing"
    EXPECT_EQ(h.app.display.attr(2, 2), helpColors[6]);  // plain text

    h.keys({kbTab, kbEnter});
    EXPECT_EQ(v->topic().context, 9);
    EXPECT_NE(h.app.row(1).find(" Killing attacks "), std::string::npos) << h.app.row(1);

    // Back to where the topic was left, its cross-reference still selected.
    h.keys({kbBack});
    EXPECT_EQ(v->topic().context, 5);
    EXPECT_EQ(v->selected(), 1);
    // Tab wraps to the first, Shift+Tab back to the last.
    h.keys({kbTab});
    EXPECT_EQ(v->selected(), 0);
    h.keys({kbShiftTab});
    EXPECT_EQ(v->selected(), 1);
    h.keys({kbAltF1});
    EXPECT_EQ(v->topic().context, 5) << "nothing to go back to";
}

TEST(HelpViewer, AClickOnACrossReferenceFollowsIt) {
    HelpHarness h;
    THelpViewer* v = h.open(5);
    h.app.display.pushClick({3, 2});  // plain text: nothing happens
    h.app.display.pushClick({8, 2});  // "three dice"
    h.keys({});
    EXPECT_EQ(v->topic().context, 7);
    EXPECT_EQ(h.app.row(2).substr(1, 19), "3N rolls three dice");
}

TEST(HelpViewer, AnUnknownContextShowsTheGeneralTopic) {
    HelpHarness h;
    THelpViewer* v = h.open(1234);
    EXPECT_EQ(v->topic().context, 0);
    EXPECT_EQ(h.app.row(2).substr(1, 17), "The general topic");
}

TEST(HelpViewer, SelectingAFarCrossReferenceScrollsToItAndTheKeysScroll) {
    HelpHarness h;
    THelpViewer* v = h.open(9);
    h.keys({kbTab});
    // Line 9 of the topic (0-based 8) is the sixth shown row.
    EXPECT_EQ(v->delta.y, 3);
    EXPECT_EQ(h.app.row(7).substr(1, 9), "Far down:");
    h.keys({kbUp, kbUp});
    EXPECT_EQ(v->delta.y, 1);
    h.keys({kbPgDn});
    EXPECT_EQ(v->delta.y, 3);
}

TEST(HelpViewer, EscEndsAModalRun) {
    HelpHarness h;
    h.app.display.pushKey(kbTab);
    h.app.display.pushKey(kbEsc);
    TDataRecord none;
    EXPECT_EQ(tvtest::runDialog(h.app, std::make_unique<THelpWindow>(TRect(0, 0, 40, 8), helpFile(), 5), none),
              cmCancel);
}

}  // namespace
