/*
 * Draws the preferences dialog by itself to check its layout, then runs the whole PREFERENCES
 * command from queued keys. The keys have to be queued before the command is called, since it
 * handles them until the dialog closes. The results are read from the two places Ok must update
 * together, the tracker state and VORN.CFG, and Cancel must leave both alone.
 */
#include "charfiles/ui/prefsdialog.h"

#include <gtest/gtest.h>

#include "settings_harness.h"

using namespace tv;
using settingstest::Harness;
using settingstest::Bytes;
using settingstest::textAt;
using settingstest::word;

namespace {

TEST(PreferencesDialog, LayoutIsCentredWithItsCaptionsBoxesAndButtons) {
    Harness h;
    h.show(charfiles::makePreferencesDialog());
    // 40 x 16 centred on the 80 x 23 desktop: its top-left corner is column 20, row 4.
    EXPECT_NE(h.row(4).find("Set Preferences"), std::string::npos);
    // A caption starts one column inside its bounds.
    EXPECT_EQ(textAt(h.row(6), 23, 15), "System Settings");
    EXPECT_EQ(textAt(h.row(7), 23, 21), " [ ] Password Protect");
    EXPECT_EQ(textAt(h.row(8), 23, 21), " [ ] Auto Recv Dice  ");
    EXPECT_EQ(textAt(h.row(9), 23, 21), " [ ] ATT Mode Video  ");
    EXPECT_EQ(textAt(h.row(10), 23, 21), " [ ] Clear NOTEPAD   ");
    EXPECT_EQ(textAt(h.row(12), 23, 18), "Comm Port for Link");
    EXPECT_EQ(textAt(h.row(13), 23, 9), " (\x07) Com1");  // the chosen port carries a bullet
    EXPECT_EQ(textAt(h.row(14), 23, 9), " ( ) Com2");
    const std::string buttons = h.row(17);
    EXPECT_NE(buttons.substr(35, 10).find("Ok"), std::string::npos);
    EXPECT_NE(buttons.substr(48, 10).find("Cancel"), std::string::npos);
}

TEST(PreferencesDialog, OkTakesTheValuesAndWritesAllFortyFiveWords) {
    Harness h;
    // One flag starts on so that the keys switch in both directions: "r" clears it, while "a" and
    // "c" set theirs.
    h.state.PREFFLAGS = charfiles::PREFAUTORECVDICE;
    h.display.pushText("rac");  // Auto Recv Dice off, ATT Mode Video and Clear NOTEPAD on
    h.display.pushKey(kbTab);
    h.display.pushKey(kbDown);  // Com2
    h.display.pushKey(kbEnter);
    charfiles::PREFERENCES(h.app, h.state, h.files);

    EXPECT_EQ(h.state.PREFFLAGS, charfiles::PREFATTMODEVIDEO | charfiles::PREFCLEARNOTEPAD);
    EXPECT_EQ(h.state.LINKPORT, 1);
    const Bytes cfg = h.dir.read("VORN.CFG");
    // 45 words of two bytes each. Word 0 holds the sound switches, which this dialog must carry
    // over unchanged, word 1 the preference flags and word 2 the port.
    ASSERT_EQ(cfg.size(), 90u);
    EXPECT_EQ(word(cfg, 0), 7);
    EXPECT_EQ(word(cfg, 1), charfiles::PREFATTMODEVIDEO | charfiles::PREFCLEARNOTEPAD);
    EXPECT_EQ(word(cfg, 2), 1);
    EXPECT_EQ(word(cfg, 3), 32);
    EXPECT_EQ(word(cfg, 44), 13);
}

TEST(PreferencesDialog, OkWithoutChangesKeepsTheValuesItWasGiven) {
    Harness h;
    // Both values differ from their defaults, so a dialog that opened without them would write
    // back zeros and fail here.
    h.state.PREFFLAGS = charfiles::PREFPASSWORDPROTECT | charfiles::PREFCLEARNOTEPAD;
    h.state.LINKPORT = 1;
    h.display.pushKey(kbEnter);
    charfiles::PREFERENCES(h.app, h.state, h.files);
    EXPECT_EQ(h.state.PREFFLAGS, charfiles::PREFPASSWORDPROTECT | charfiles::PREFCLEARNOTEPAD);
    EXPECT_EQ(h.state.LINKPORT, 1);
}

TEST(PreferencesDialog, CancelChangesNeitherStateNorFile) {
    // Key code 0 stands for no key: that pass reaches the Cancel button with Tab and presses it
    // with a space.
    for (KeyCode cancel : {KeyCode(kbEsc), KeyCode(0)}) {
        Harness h;
        // These switches and the port are changed first, so the zeros expected below show that the
        // changes were dropped.
        h.display.pushText("pa");
        h.display.pushKey(kbTab);
        h.display.pushKey(kbDown);
        if (cancel) {
            h.display.pushKey(cancel);
        } else {
            h.display.pushKey(kbTab);  // onto Ok, then Cancel
            h.display.pushKey(kbTab);
            h.display.pushText(" ");
        }
        charfiles::PREFERENCES(h.app, h.state, h.files);
        EXPECT_EQ(h.state.PREFFLAGS, 0);
        EXPECT_EQ(h.state.LINKPORT, 0);
        // Three words, 7, 0 and 0 with the low byte first, are what loading left there; the
        // 90-byte form appears only after Ok.
        EXPECT_EQ(h.dir.read("VORN.CFG"), (Bytes{7, 0, 0, 0, 0, 0}));
    }
}

}  // namespace
