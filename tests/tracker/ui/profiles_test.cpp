// The tracker's extended profile commands: whether graphics is available, and Alt+X and
// Ctrl+D reaching the profile of a character in combat.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/profile_files.h"
#include "tracker_app.h"

namespace {

using tracker_test::TrackerApp;

// Builds the application again on the same display and directory.
void restart(TrackerApp& t) {
    // The old application is destroyed before the new one is built. Assigning the make_unique
    // result alone would construct the second while the first still used the same display and
    // directory.
    t.app.reset();
    t.app = std::make_unique<tracker::TTESTAPP>(
        t.display, tracker::TTRACKERSERVICES{t.speaker, t.dice, t.clock, t.dir.path(), t.dir.path()});
}

TEST(TrackerGraphics, AvailableOnASixelTerminalAPngSettingOrWithTheAttPreference) {
    struct Case {
        bool sixel;
        const char* setting;
        bool att;
        bool available;
        std::int16_t driver, mode;
    };
    // On a display without images, the setting "png:shot.png" makes graphics available but "sixel"
    // does not. Only the stored preference changes driver and mode here, to 8 and 5.
    for (const Case& c : {Case{false, nullptr, false, false, 0, 0}, Case{true, nullptr, false, true, 0, 0},
                          Case{false, "png:shot.png", false, true, 0, 0}, Case{false, "sixel", false, false, 0, 0},
                          Case{false, nullptr, true, true, 8, 5}}) {
        TrackerApp t;
        // This differs from the file of a fresh directory, {7, 0, 0, 0, 0, 0}, only in the third
        // byte. It has to be written before restart to be read by the new application.
        if (c.att) t.dir.write("VORN.CFG", {7, 0, 4, 0, 0, 0});
        t.display.setShowsImages(c.sixel);
        if (c.setting) ::setenv("VORN_GRAPHICS", c.setting, 1);
        // The setting matters while the application is being built, so the variable is removed
        // straight afterwards and cannot leak into the next case.
        restart(t);
        ::unsetenv("VORN_GRAPHICS");
        EXPECT_EQ(t.app->STATE.GRAPHICSAVAILABLE, c.available) << c.sixel << c.att << (c.setting ? c.setting : "");
        EXPECT_EQ(t.app->GRAPHDRIVER, c.driver);
        EXPECT_EQ(t.app->GRAPHMODE, c.mode);
    }
}

TEST(TrackerProfiles, AltXAndCtrlDShowTheProfileOnASixelTerminal) {
    for (tv::KeyCode key : {tv::kbAltX, tv::kbCtrlD}) {
        TrackerApp t;
        t.display.setShowsImages(true);
        restart(t);
        t.dir.write("HEROES.CHR", testing_support::charImage({{"Mole", 1}}));
        t.dir.write("HEROES.EXT", testing_support::extImage({{}, testing_support::numberedProfile(0)}));
        ASSERT_EQ(t.app->STATE.COMBATROSTER.insert(testing_support::combatant(t.dir, "HEROES.CHR", "Mole", 1)), nullptr);
        t.app->enableCommands(tv::TCommandSet{tracker::CMEXTENDED, tracker::CMPROFILESEL});
        t.start();
        // Alt+X asks which character first; the last key ends the picture.
        if (key == tv::kbAltX)
            t.keys({key, tv::kbEnter, tv::kbEnter});
        else
            t.keys({key, tv::kbEnter});
        // An empty queue shows that the picture took the last key and ended; the desktop must then
        // be back on the screen.
        EXPECT_EQ(t.display.pending(), 0u);
        EXPECT_EQ(t.display.imageCount(), 1) << key << t.screen();
        EXPECT_EQ(t.display.image().substr(0, 2), "\x1bP");
        EXPECT_TRUE(t.onScreen("Characters Acting")) << t.screen();
        // Start-up on a sixel terminal leaves the mode at 0, as the table above checks, so the 1
        // was set later, on the way to the picture.
        EXPECT_EQ(t.app->GRAPHMODE, 1);
    }
}

}  // namespace
