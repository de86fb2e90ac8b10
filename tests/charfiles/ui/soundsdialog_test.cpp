/*
 * Checks the sound switches first as a dialog drawn with given values, then through the SOUNDS
 * command run from queued keys. The switches are bits of one word, which Ok must put into both the
 * tracker state and VORN.CFG and Cancel into neither.
 */
#include "charfiles/ui/soundsdialog.h"

#include <gtest/gtest.h>

#include "settings_harness.h"

using namespace tv;
using settingstest::Bytes;
using settingstest::Harness;
using settingstest::textAt;
using settingstest::word;

namespace {

TEST(SoundsDialog, LayoutIsCentredWithItsThreeSwitches) {
    Harness h;
    auto dialog = charfiles::makeSoundsDialog();
    // The dialog's data is a single 16-bit word, set before the dialog is shown so that the first
    // drawing has its marks.
    dialog->setDataRecord({std::uint16_t{tracker::SOUNDSEGMENTBWEEP | tracker::SOUNDALARMS}});
    h.show(std::move(dialog));
    // 37 x 11 centred: column 21, row 7.
    EXPECT_NE(h.row(7).find("Sound Setup"), std::string::npos);
    EXPECT_EQ(textAt(h.row(9), 24, 6), "Sounds");
    EXPECT_EQ(textAt(h.row(10), 24, 19), " [X] Segment Bweep ");
    EXPECT_EQ(textAt(h.row(11), 24, 17), " [ ] Post Twelve ");
    EXPECT_EQ(textAt(h.row(12), 24, 12), " [X] Alarms ");
    EXPECT_NE(h.row(15).substr(36, 10).find("Ok"), std::string::npos);
    EXPECT_NE(h.row(15).substr(47, 10).find("Cancel"), std::string::npos);
}

TEST(SoundsDialog, OkTakesTheSwitchesAndRewritesTheConfig) {
    Harness h;
    // All three switches start on, so turning two off leaves Alarms alone.
    h.display.pushText("sp");  // Segment Bweep and Post Twelve off
    h.display.pushKey(kbEnter);
    charfiles::SOUNDS(h.app, h.state, h.files);
    EXPECT_EQ(h.state.SOUNDFLAGS, tracker::SOUNDALARMS);
    const Bytes cfg = h.dir.read("VORN.CFG");
    ASSERT_EQ(cfg.size(), 90u);
    EXPECT_EQ(word(cfg, 0), tracker::SOUNDALARMS);
}

TEST(SoundsDialog, CancelKeepsTheSwitches) {
    Harness h;
    h.display.pushText("spa");
    h.display.pushKey(kbEsc);
    charfiles::SOUNDS(h.app, h.state, h.files);
    EXPECT_EQ(h.state.SOUNDFLAGS, 7);
    // Six bytes are the three words from loading; Ok would have made them 90.
    EXPECT_EQ(h.dir.read("VORN.CFG").size(), 6u);
}

}  // namespace
