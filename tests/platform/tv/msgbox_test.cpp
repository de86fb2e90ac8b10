#include "platform/tv/msgbox.h"

#include <gtest/gtest.h>

#include "tv_fixture.h"

namespace {

using namespace tv;

// Runs the box; with no key queued to end it, the box is left on the last flushed screen.
Command run(tvtest::App& app, const TRect& r, std::string_view text, std::uint16_t options) {
    try {
        return messageBoxRect(app.program, r, text, options);
    } catch (const THeadlessStarved&) {
        return 0xFFFF;
    }
}

TEST(MessageBox, TitleTextAndButtonsAsShown) {
    tvtest::App app;
    // The box lies at desktop (23,6)-(63,15): screen rows 7..15, columns 23..62.
    const TRect r(23, 6, 63, 15);
    run(app, r, "\x03" "Are you sure you want disconnect?", mfConfirmation | mfYesButton | mfNoButton);
    auto shown = [&](int y) { return app.display.row(7 + y).substr(23, 40); };
    EXPECT_NE(shown(0).find(" Confirm "), std::string::npos);
    // The text area is the box's columns 3..37: 33 characters centred in 35 columns.
    EXPECT_EQ(shown(2).substr(3, 35), " Are you sure you want disconnect? ");
    // Two buttons of 10 with 2 between, centred: the box's columns 8..17 and 20..29.
    const std::string buttons = shown(6);
    EXPECT_EQ(buttons.substr(8, 10).find("Yes"), 3u) << buttons;
    EXPECT_EQ(buttons.substr(20, 10).find("No"), 4u) << buttons;
    EXPECT_EQ(buttons.find("OK"), std::string::npos);
}

TEST(MessageBox, KindsButtonsAndKeys) {
    struct Case {
        std::uint16_t options;
        std::vector<KeyCode> keys;
        Command result;
        const char* title;
    };
    const std::vector<Case> cases = {
        // The first button has the focus: Enter presses it.
        {mfConfirmation | mfYesNoCancel, {kbEnter}, cmYes, " Confirm "},
        {mfConfirmation | mfYesNoCancel, {kbEsc}, cmCancel, " Confirm "},
        {mfConfirmation | mfYesNoCancel, {kbAltN}, cmNo, " Confirm "},
        {mfConfirmation | mfYesNoCancel, {0x316E}, cmNo, " Confirm "},  // a plain 'n'
        {mfConfirmation | mfYesNoCancel, {kbTab, kbTab, kbEnter}, cmCancel, " Confirm "},
        {mfError | mfOKButton, {kbEnter}, cmOK, " Error "},
        {mfInformation | mfOKButton, {kbSpace}, cmOK, " Information "},
        {mfWarning | mfOKCancel, {kbShiftTab, kbEnter}, cmCancel, " Warning "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        tvtest::App app;
        for (KeyCode k : c.keys) app.display.pushKey(k);
        EXPECT_EQ(messageBox(app.program, "Text", c.options), c.result);
        // The 40 by 9 box is centred on the 80 by 23 desktop: screen row 1 + 7.
        EXPECT_NE(app.display.row(8).find(c.title), std::string::npos);
    }
}

TEST(MessageBox, LinesBreakAtCarriageReturns) {
    tvtest::App app;
    run(app, TRect(15, 5, 65, 15),
        "System Status\r Current File: None\r Characters in File: n/a", mfInformation | mfOKButton);
    auto shown = [&](int y) { return app.display.row(6 + y).substr(15 + 3, 45); };
    EXPECT_EQ(shown(2).substr(0, 14), "System Status ");
    EXPECT_EQ(shown(3).substr(0, 20), " Current File: None ");
    EXPECT_EQ(shown(4).substr(0, 25), " Characters in File: n/a ");
}

TEST(InputBox, ReturnsTheTextUnlessCancelled) {
    tvtest::App app;
    std::string s = "old";
    app.display.pushText("new");
    app.display.pushKey(kbEnter);
    EXPECT_EQ(inputBox(app.program, "Rename", "~N~ame", s, 8), cmOK);
    EXPECT_EQ(s, "new");
    app.display.pushText("other");
    app.display.pushKey(kbEsc);
    EXPECT_EQ(inputBox(app.program, "Rename", "~N~ame", s, 8), cmCancel);
    EXPECT_EQ(s, "new");
}

}  // namespace
