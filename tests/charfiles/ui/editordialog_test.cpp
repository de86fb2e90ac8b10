// The notepad's dialog function: its message boxes and the "Save file as" file dialog.
#include "common/ui/editordialog.h"

#include <gtest/gtest.h>

#include "support/roster_harness.h"

namespace {

using namespace tv;
using rostertest::Harness;

// Members are built in the order they are declared, so the program and the histories must stay
// above the dialog function that is made from them.
struct EditorDialog : ::testing::Test {
    Harness h;
    THistoryLists histories;
    TEditorDialog ask = common::EDITORDIALOG(h.app, histories);

    std::string screen() const {
        std::string s;
        // The line breaks keep a search from matching text that runs from one row into the next.
        for (int y = 0; y < 25; ++y) s += h.row(y) + "\n";
        return s;
    }
};

TEST_F(EditorDialog, MessagesNameTheFileAndQuestionsAnswerYesNoCancel) {
    struct Case {
        int kind;
        const char* text;
    };
    for (const Case& c : {Case{edOutOfMemory, "Not enough memory for this"},
                          Case{edReadError, "Error reading file A.TXT."},
                          Case{edSaveModify, "A.TXT has been modified. Save?"}, Case{edSaveUntitled, "Save untitled"}}) {
        std::string name = "A.TXT";
        // No key is queued, so the run ends unanswered and returns false, with the box still on
        // the screen to be read.
        EXPECT_FALSE(h.run([&] { ask(c.kind, name); }));
        EXPECT_NE(screen().find(c.text), std::string::npos) << c.kind;
    }
    std::string name = "A.TXT";
    // The key has to be queued before the run, as the box takes its answer from the queue.
    h.display.pushKey(kbAltN);
    Command answer = 0;
    ASSERT_TRUE(h.run([&] { answer = ask(edSaveModify, name); }));
    EXPECT_EQ(answer, cmNo);
    // An unknown kind gives 0 and needs no run, as it asks nothing.
    EXPECT_EQ(ask(99, name), 0);
}

TEST_F(EditorDialog, SaveAsChoosesAFullPathInAFileDialog) {
    std::string name;
    EXPECT_FALSE(h.run([&] { ask(edSaveAs, name); }));
    EXPECT_NE(screen().find("Save file as"), std::string::npos);

    h.display.pushText(h.dir.file("NOTES.TXT"));
    h.display.pushKey(kbEnter);
    // Starting from cmCancel makes the check below fail unless the dialog really returned
    // something else.
    Command ended = cmCancel;
    ASSERT_TRUE(h.run([&] { ended = ask(edSaveAs, name); }));
    EXPECT_NE(ended, cmCancel);
    EXPECT_EQ(name, h.dir.file("NOTES.TXT"));

    // Esc must leave the name from the save before as it was, and add nothing to the history,
    // which keeps its single entry.
    h.display.pushKey(kbEsc);
    ASSERT_TRUE(h.run([&] { ended = ask(edSaveAs, name); }));
    EXPECT_EQ(ended, cmCancel);
    EXPECT_EQ(name, h.dir.file("NOTES.TXT"));
    EXPECT_EQ(histories.entries(common::SAVEASHISTORY).size(), 1u);
}

}  // namespace
