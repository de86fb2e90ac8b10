// The settings commands and the alarms as the tracker's application runs them.
#include <gtest/gtest.h>

#include "charfiles/settings.h"
#include "dice/random.h"
#include "platform/speaker/speaker.h"
#include "settings_harness.h"
#include "support/tracker_start.h"
#include "tracker/commands.h"
#include "common/ui/apppalette.h"
#include "tracker/ui/testapp.h"

using namespace tv;
using settingstest::Bytes;
using settingstest::word;

namespace {

class OnesDice final : public dice::DiceSource {
public:
    int die() override { return 1; }
};

// The tracker on the headless display with its settings in a scratch directory, on a
// screen with colours unless told otherwise.
struct Tracker {
    explicit Tracker(const testing_support::ScratchDir& dir, bool colours = true)
        : speaker(std::make_unique<settingstest::CountingSink>(samples)),
          app(std::make_unique<tracker::TTESTAPP>(
              showing(display, colours), tracker::TTRACKERSERVICES{speaker, dice, clock, dir.path(), dir.path()})) {}
    ~Tracker() { app->DONE(); }

    // Runs the loop on what is queued until the program waits for input that will not
    // come; the About box of the first run is answered with Enter.
    void run() {
        // An empty event restarts the display's count of timed-out waits, so
        // the loop gets its idle passes again after the last run starved.
        display.push(TEvent{});
        try {
            if (started) {
                app->execute();
            } else {
                started = true;
                testing_support::startTracker(display, *app);
            }
        } catch (const THeadlessStarved&) {
        }
    }
    static THeadlessDisplay& showing(THeadlessDisplay& d, bool colours) {
        d.setShowsColours(colours);
        return d;
    }
    void command(Command c) { display.push(TEvent::command(c)); }
    void keys(std::initializer_list<KeyCode> codes) {
        for (KeyCode k : codes) display.pushKey(k);
    }
    bool onScreen(const std::string& text) const {
        for (int y = 0; y < 25; ++y)
            if (display.row(y).find(text) != std::string::npos) return true;
        return false;
    }

    long samples = 0;
    THeadlessDisplay display;
    speaker::Speaker speaker;
    OnesDice dice;
    dos::FixedClock clock;
    std::unique_ptr<tracker::TTESTAPP> app;
    bool started = false;
};

TEST(TrackerSettings, AlarmFiresOnceInTheIdlePassWhenItsMinuteComes) {
    testing_support::ScratchDir dir;
    Tracker t(dir);
    t.clock.set({13, 4, 59, 0});
    t.app->STATE.ALARMS[1] = {1, "Villain at the bank", "1", "5"};
    t.run();
    EXPECT_FALSE(t.onScreen("Villain at the bank"));

    t.clock.set({13, 5, 0, 0});
    t.run();  // the idle pass shows the box, which then waits for its answer
    EXPECT_TRUE(t.onScreen("Villain at the bank"));
    EXPECT_EQ(t.app->STATE.ALARMS[1].ENABLED, 0);
    EXPECT_GT(t.samples, 0);  // the alarm sound is on by default

    t.keys({kbEnter});
    t.run();
    EXPECT_FALSE(t.onScreen("Villain at the bank"));
}

TEST(TrackerSettings, SettingsAndColoursSurviveARestart) {
    testing_support::ScratchDir dir;
    std::string palette;
    {
        Tracker t(dir);
        t.run();
        t.keys({kbAltP});
        t.display.pushText("r");  // Auto Recv Dice
        t.keys({kbTab, kbDown, kbEnter});  // Com2
        t.command(tracker::CMSOUNDS);
        t.display.pushText("p");  // Post Twelve off
        t.keys({kbEnter});
        t.command(tracker::CMCOLORS);
        t.keys({kbTab, kbTab, kbRight, kbEnter});
        t.run();
        palette = t.app->getPalette().bytes();
        const Bytes cfg = dir.read("VORN.CFG");
        ASSERT_EQ(cfg.size(), 90u);
        EXPECT_EQ(word(cfg, 0), tracker::SOUNDSEGMENTBWEEP | tracker::SOUNDALARMS);
    }
    Tracker again(dir);
    EXPECT_EQ(again.app->STATE.PREFFLAGS, charfiles::PREFAUTORECVDICE);
    EXPECT_EQ(again.app->STATE.LINKPORT, 1);
    EXPECT_EQ(again.app->STATE.SOUNDFLAGS, tracker::SOUNDSEGMENTBWEEP | tracker::SOUNDALARMS);
    EXPECT_EQ(again.app->getPalette().bytes(), palette);
    EXPECT_NE(palette, common::GETPALETTE(AppPalette::color).bytes());
}

TEST(TrackerSettings, WithoutColoursTheBlackAndWhitePaletteAndTheColoursFileKeepsColours) {
    const std::string colour = common::GETPALETTE(AppPalette::color).bytes();
    const std::string blackWhite = common::GETPALETTE(AppPalette::blackWhite).bytes();
    ASSERT_NE(blackWhite, colour);
    // A first start without colours stores the colour palette, for a later start with them.
    testing_support::ScratchDir first;
    EXPECT_EQ(Tracker(first, false).app->getPalette().bytes(), blackWhite);
    const Bytes stored = first.read("COLORS.CFG");
    EXPECT_EQ(std::string(stored.begin() + 1, stored.begin() + 1 + stored[0]), colour);
    EXPECT_EQ(Tracker(first).app->getPalette().bytes(), colour);
    // Colours chosen on a colour screen stay in their file while a start without colours
    // shows black and white.
    testing_support::ScratchDir chosen;
    std::string edited;
    {
        Tracker t(chosen);
        t.run();
        t.command(tracker::CMCOLORS);
        t.keys({kbTab, kbTab, kbRight, kbEnter});
        t.run();
        edited = t.app->getPalette().bytes();
    }
    ASSERT_NE(edited, colour);
    const Bytes file = chosen.read("COLORS.CFG");
    EXPECT_EQ(Tracker(chosen, false).app->getPalette().bytes(), blackWhite);
    EXPECT_EQ(chosen.read("COLORS.CFG"), file);
    EXPECT_EQ(Tracker(chosen).app->getPalette().bytes(), edited);
}

TEST(TrackerSettings, ClearAlarmsFromTheMenuAsksFirst) {
    testing_support::ScratchDir dir;
    Tracker t(dir);
    t.app->STATE.ALARMS[0] = {1, "Tea", "4", "00"};
    t.run();
    t.command(tracker::CMCLEARALARMS);
    t.keys({KeyCode('n')});
    t.run();
    EXPECT_EQ(t.app->STATE.ALARMS[0].MESSAGE, "Tea");
    t.command(tracker::CMCLEARALARMS);
    t.keys({KeyCode('y')});
    t.run();
    EXPECT_EQ(t.app->STATE.ALARMS[0].MESSAGE, "");
}

}  // namespace
