/*
 * Runs the colour dialog with queued keys and checks its two endings: Enter changes both the
 * program's palette and COLORS.CFG, Esc changes neither. Both tests compare the palette in use and
 * the stored record, which have to stay in step.
 */
#include "charfiles/ui/colorsdialog.h"

#include <gtest/gtest.h>

#include "settings_harness.h"

using namespace tv;
using settingstest::Bytes;
using settingstest::Harness;

namespace {

// The "COLORS.CFG" record for a palette.
Bytes colorRecord(const std::string& palette) {
    Bytes b(256, 0);
    b[0] = static_cast<unsigned char>(palette.size());
    std::copy(palette.begin(), palette.end(), b.begin() + 1);
    return b;
}

TEST(Colors, OkMakesTheEditedPaletteTheProgramsAndStoresIt) {
    Harness h;
    const std::string before = h.app.getPalette().bytes();
    // Desktop "Color" is entry 32: foreground one step on.
    for (KeyCode k : {kbTab, kbTab, kbRight, kbEnter}) h.display.pushKey(k);
    charfiles::COLORS(h.app, h.files);

    std::string expected = before;
    const auto old = static_cast<std::uint8_t>(before[31]);
    // Entry 32 is index 31. The foreground is the low four bits and wraps without touching the
    // background: 0x1F would become 0x10.
    expected[31] = static_cast<char>((old & 0xF0) | ((old + 1) & 0x0F));
    EXPECT_EQ(h.app.getPalette().bytes(), expected);
    EXPECT_EQ(h.dir.read("COLORS.CFG"), colorRecord(expected));
}

TEST(Colors, CancelKeepsPaletteAndFile) {
    Harness h;
    const std::string before = h.app.getPalette().bytes();
    for (KeyCode k : {kbTab, kbTab, kbRight, kbEsc}) h.display.pushKey(k);
    charfiles::COLORS(h.app, h.files);
    EXPECT_EQ(h.app.getPalette().bytes(), before);
    EXPECT_EQ(h.dir.read("COLORS.CFG"), colorRecord(before));
}

}  // namespace
