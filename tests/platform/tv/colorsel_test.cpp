#include "platform/tv/colorsel.h"

#include <gtest/gtest.h>

#include "dialog_harness.h"

using namespace tv;
using tvtest::App;

namespace {

// A palette of 20 entries, entry i holding 0x10 + i.
TPalette testPalette() {
    std::string bytes;
    for (int i = 1; i <= 20; ++i) bytes += static_cast<char>(0x10 + i);
    return TPalette(bytes);
}

std::vector<TColorGroup> testGroups() {
    return {{"Desktop", {{"Color", 1}}},
            {"Menus", {{"Normal", 2}, {"Disabled", 3}, {"Shortcut", 4}}},
            {"Broken", {{"Beyond", 200}}}};
}

// Runs the dialog on testPalette() and returns what the record holds afterwards.
std::string runColors(App& app, int backgroundColours = 8) {
    TDataRecord rec{testPalette().bytes()};
    auto dialog = std::make_unique<TColorDialog>(TPalette(), testGroups(), backgroundColours);
    EXPECT_NE(tvtest::runDialog(app, std::move(dialog), rec), tvtest::starved);
    return std::get<std::string>(rec[0]);
}

TEST(ColorDialog, KeysEditTheChosenItemsEntryOnly) {
    App app;
    // Menus, its second item (entry 3), foreground +2, background +1, Ok.
    for (KeyCode k : {kbDown, kbTab, kbDown, kbTab, kbRight, kbRight, kbTab, kbRight, kbEnter})
        app.display.pushKey(k);
    std::string expected = testPalette().bytes();
    expected[2] = 0x25;  // 0x13: foreground 3 -> 5, background 1 -> 2
    EXPECT_EQ(runColors(app), expected);
}

TEST(ColorDialog, CancelLeavesThePalette) {
    for (KeyCode end : {KeyCode(kbEsc), KeyCode(0)}) {
        App app;
        for (KeyCode k : {kbTab, kbTab, kbRight}) app.display.pushKey(k);
        if (end) {
            app.display.pushKey(end);
        } else {  // Tab on to the Cancel button and press it
            for (int i = 0; i < 3; ++i) app.display.pushKey(kbTab);
            app.display.pushText(" ");
        }
        EXPECT_EQ(runColors(app), testPalette().bytes());
    }
}

TEST(ColorDialog, MouseChoosesGroupItemAndColours) {
    App app;
    // The 61 x 18 dialog is centred on the desktop: its corner is at screen (9, 3).
    app.display.pushClick({12, 7});  // group list row 1: Menus (item Normal, entry 2)
    app.display.pushClick({30, 8});  // item list row 2: Shortcut, entry 4
    app.display.pushClick({54 + 2 * 3 + 1, 6 + 3});  // foreground 14: row 3, column 2
    app.display.pushClick({54 + 1 * 3 + 1, 12 + 1});  // background 5: row 1, column 1
    app.display.pushClick({48, 18});  // OK
    std::string expected = testPalette().bytes();
    expected[3] = 0x5E;
    EXPECT_EQ(runColors(app), expected);
}

TEST(ColorDialog, SixteenBackgroundsReachTheBlinkBit) {
    App app;
    // Background picker: Up from colour 1 wraps to the bottom row (13).
    for (KeyCode k : {kbTab, kbTab, kbTab, kbUp, kbEnter}) app.display.pushKey(k);
    std::string expected = testPalette().bytes();
    expected[0] = static_cast<char>(0xD1);
    EXPECT_EQ(runColors(app, 16), expected);
}

TEST(ColorDialog, ItemBeyondThePaletteEditsNothing) {
    App app;
    for (KeyCode k : {kbEnd, kbTab, kbTab, kbRight, kbTab, kbRight, kbEnter})
        app.display.pushKey(k);
    EXPECT_EQ(runColors(app), testPalette().bytes());
}

TEST(ColorDialog, SampleAndPickersFollowTheFocusedItem) {
    App app;
    auto* d = app.program.deskTop->insert(
        std::make_unique<TColorDialog>(testPalette(), testGroups()));
    auto key = [&](KeyCode k) {
        TEvent e = TEvent::key(k);
        d->handleEvent(e);
    };
    key(kbDown);  // Menus: Normal, entry 2 = 0x12
    app.flush();
    // The sample (dialog columns 44..57, row 12) is drawn in the entry's own attribute.
    EXPECT_EQ(app.display.row(15).substr(53, 14), "Text Text Text");
    EXPECT_EQ(app.display.attr(53, 15), 0x12);
    // The foreground picker marks colour 2 (row 0, column 2), the background colour 1.
    EXPECT_EQ(app.display.charAt(54 + 2 * 3 + 1, 6), 0x08);
    EXPECT_EQ(app.display.charAt(54 + 1 * 3 + 1, 12), 0x08);
    key(kbTab);
    key(kbTab);
    key(kbDown);  // foreground 2 -> 6
    app.flush();
    EXPECT_EQ(app.display.attr(53, 15), 0x16);
    EXPECT_EQ(d->palette()[2], 0x16);
}

TEST(ColorSelector, ArrowsWrapWithinTheGrid) {
    struct Case {
        int colours;
        std::uint8_t from;
        KeyCode key;
        std::uint8_t to;
    };
    const Case cases[] = {
        {16, 0, kbLeft, 15}, {16, 15, kbRight, 0}, {16, 1, kbUp, 13}, {16, 13, kbDown, 1},
        {16, 5, kbRight, 6}, {8, 7, kbRight, 0},   {8, 0, kbUp, 4},   {8, 6, kbDown, 2},
    };
    for (const Case& c : cases) {
        TColorSelector s(TRect(0, 0, 12, c.colours / 4), TColorSelector::Kind::foreground,
                         c.colours);
        s.setColor(c.from);
        TEvent e = TEvent::key(c.key);
        s.handleEvent(e);
        EXPECT_EQ(s.color(), c.to) << c.colours << " colours from " << int(c.from);
        EXPECT_EQ(e.what, evNothing);
    }
}

}  // namespace
