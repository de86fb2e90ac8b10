#include "platform/tv/dialog.h"

#include <gtest/gtest.h>

#include "dialog_harness.h"
#include "platform/tv/button.h"
#include "platform/tv/cluster.h"
#include "platform/tv/inputline.h"
#include "platform/tv/label.h"

namespace {

using namespace tv;

// The third button ends the run with a command of its own.
constexpr Command cmRemoveButton = cmYes;

// A dialog shaped like the program's settings dialogs: a name line, check boxes, radio
// buttons, a default Ok button, Cancel and a normal button with a hot key.
struct Controls {
    TInputLine* name = nullptr;
    TCheckBoxes* boxes = nullptr;
    TRadioButtons* radios = nullptr;
    TButton* ok = nullptr;
    TButton* remove = nullptr;
};

std::unique_ptr<TDialog> makeDialog(Controls& c) {
    auto d = std::make_unique<TDialog>(TRect(10, 3, 50, 17), "Settings");
    d->options |= ofCentered;
    c.name = d->insert(std::make_unique<TInputLine>(TRect(9, 2, 26, 3), 15));
    d->insert(std::make_unique<TLabel>(TRect(2, 2, 8, 3), "~N~ame:", c.name));
    c.boxes = d->insert(std::make_unique<TCheckBoxes>(
        TRect(3, 4, 24, 7), std::vector<std::string>{"~S~ounds", "~P~assword", "~A~uto Send"}));
    c.radios = d->insert(std::make_unique<TRadioButtons>(
        TRect(3, 8, 24, 10), std::vector<std::string>{"Com~1~", "Com~2~"}));
    c.ok = d->insert(std::make_unique<TButton>(TRect(3, 11, 13, 13), "~O~k", cmOK, bfDefault));
    d->insert(std::make_unique<TButton>(TRect(14, 11, 24, 13), "Cancel", cmCancel, bfNormal));
    c.remove = d->insert(
        std::make_unique<TButton>(TRect(25, 11, 37, 13), "~R~emove", cmRemoveButton, bfNormal));
    d->selectNext(false);
    return d;
}

TDataRecord startRecord() {
    return {std::string("Old"), std::uint16_t{0x0004}, std::uint16_t{0}};
}

TEST(Dialog, ModalRunReturnsItsDataRecord) {
    tvtest::App h;
    Controls c;
    TDataRecord rec = startRecord();
    // Typing replaces the selected text; Tab reaches the check boxes, Space toggles the
    // first, Down and Space the second; Tab to the radio buttons and Down chooses Com2.
    h.display.pushText("Hero");
    h.display.pushKey(kbTab);
    h.display.pushText(" ");
    h.display.pushKey(kbDown);
    h.display.pushText(" ");
    h.display.pushKey(kbTab);
    h.display.pushKey(kbDown);
    h.display.pushKey(kbEnter);
    EXPECT_EQ(tvtest::runDialog(h, makeDialog(c), rec), cmOK);
    const TDataRecord expected = {std::string("Hero"), std::uint16_t{0x0007}, std::uint16_t{1}};
    EXPECT_EQ(rec, expected);
}

TEST(Dialog, EscCancelsAndLeavesTheRecordAlone) {
    tvtest::App h;
    Controls c;
    TDataRecord rec = startRecord();
    h.display.pushText("Changed");
    h.display.pushKey(kbEsc);
    EXPECT_EQ(tvtest::runDialog(h, makeDialog(c), rec), cmCancel);
    EXPECT_EQ(rec, startRecord());
}

TEST(Dialog, HotKeysPressButtonsAndFocusControls) {
    struct Case {
        const char* what;
        std::vector<KeyCode> keys;
        Command result;
        std::string name;
        std::uint16_t boxes;
    };
    const std::vector<Case> cases = {
        // The name line takes letters, so a plain R is typed; Alt+R presses Remove.
        {"alt letter presses a button", {kbAltR}, cmRemoveButton, "Old", 4},
        {"plain letter is typed into the line", {0x1372, kbEnter}, cmOK, "r", 4},
        // From the check boxes (which take no letters) a plain R presses Remove.
        {"plain letter outside a line", {kbTab, 0x1372}, cmRemoveButton, "Old", 4},
        // Alt+P toggles the second box from anywhere; Alt+N goes back to the name.
        {"cluster and label hot keys", {kbAltP, kbAltN, 0x1E61, kbEnter}, cmOK, "a", 6},
        {"shift-tab wraps to the last control", {kbShiftTab, kbEnter}, cmRemoveButton, "Old", 4},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        tvtest::App h;
        Controls c;
        TDataRecord rec = startRecord();
        for (KeyCode key : k.keys) h.display.pushKey(key);
        ASSERT_EQ(tvtest::runDialog(h, makeDialog(c), rec), k.result);
        EXPECT_EQ(std::get<std::string>(rec[0]), k.name);
        EXPECT_EQ(std::get<std::uint16_t>(rec[1]), k.boxes);
    }
}

TEST(Dialog, FocusedButtonTakesOverTheDefault) {
    tvtest::App h;
    Controls c;
    auto d = makeDialog(c);
    TDialog* dialog = h.program.deskTop->insert(std::move(d));
    EXPECT_TRUE(c.ok->amDefault);
    c.remove->focus();
    EXPECT_TRUE(c.remove->amDefault);
    EXPECT_FALSE(c.ok->amDefault);
    c.name->focus();
    EXPECT_TRUE(c.ok->amDefault);
    EXPECT_FALSE(c.remove->amDefault);
    h.program.deskTop->destroy(dialog);
}

TEST(Dialog, ButtonOfADisabledCommandIgnoresItsKeys) {
    tvtest::App h;
    h.program.disableCommand(cmRemoveButton);
    Controls c;
    TDataRecord rec = startRecord();
    h.display.pushKey(kbAltR);
    h.display.pushKey(kbEsc);
    EXPECT_EQ(tvtest::runDialog(h, makeDialog(c), rec), cmCancel);
}

TEST(Dialog, ClickOnAButtonPressesItOnRelease) {
    tvtest::App h;
    Controls c;
    TDataRecord rec = startRecord();
    // The 40x14 dialog is centred on the 80x23 desktop, which starts on screen row 1.
    const TPoint okFace{20 + 5, 1 + 4 + 11};
    const TPoint outside{20 + 5, 1 + 4 + 1};
    // Released outside, the button is not pressed; released on it, it is.
    h.display.pushMouse(evMouseDown, okFace);
    h.display.pushMouse(evMouseUp, outside);
    h.display.pushMouse(evMouseDown, okFace);
    h.display.pushMouse(evMouseUp, okFace);
    EXPECT_EQ(tvtest::runDialog(h, makeDialog(c), rec), cmOK);
    EXPECT_EQ(h.display.pending(), 0u);
}

}  // namespace
