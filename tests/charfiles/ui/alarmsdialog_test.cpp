/*
 * Drives the alarm dialog, the question that clears the alarms and the boxes for alarms that are
 * due, and checks them through the screen rows and the state's ALARMS slots. Keys are queued
 * before each call, because these functions run their dialogs to the end before they return. The
 * due-alarm test adds a fixed clock and a speaker whose sink counts samples, so that time and
 * sound can be checked exactly.
 */
#include "charfiles/ui/alarmsdialog.h"

#include <gtest/gtest.h>

#include "platform/speaker/speaker.h"

#include "settings_harness.h"

using namespace tv;
using settingstest::Harness;
using settingstest::textAt;
using tracker::TALARM;

namespace {

// Hour and minute are compared as text, so "5" and "05" count as different here although both fire
// at minute 5.
bool sameAlarm(const TALARM& a, const TALARM& b) {
    return a.ENABLED == b.ENABLED && a.MESSAGE == b.MESSAGE && a.HOUR == b.HOUR &&
           a.MINUTE == b.MINUTE;
}

TEST(AlarmsDialog, LayoutHasThreeSlotsAtTheirRows) {
    Harness h;
    auto dialog = charfiles::makeAlarmsDialog();
    // Four values per slot, in the order check mark, message, hour, minute. Empty slots still need
    // their four values to keep the later ones in place.
    dialog->setDataRecord({std::uint16_t{1}, std::string("Lunch"), std::string("12"),
                           std::string("30"), std::uint16_t{0}, std::string(), std::string(),
                           std::string(), std::uint16_t{0}, std::string(), std::string(),
                           std::string()});
    h.show(std::move(dialog));
    // Not centred: the desktop starts on screen row 1, so the dialog's top is row 6.
    EXPECT_NE(textAt(h.row(6), 23, 40).find("Set Alarms"), std::string::npos);
    EXPECT_EQ(textAt(h.row(8), 26, 6), "Alarms");
    EXPECT_EQ(textAt(h.row(9), 26, 10), " [X] One  ");
    EXPECT_EQ(textAt(h.row(10), 26, 10), " [ ] Two  ");
    EXPECT_EQ(textAt(h.row(11), 26, 10), " [ ] Three");
    EXPECT_NE(textAt(h.row(9), 37, 10).find("Lunch"), std::string::npos);
    EXPECT_NE(textAt(h.row(9), 48, 4).find("12"), std::string::npos);
    EXPECT_NE(textAt(h.row(9), 53, 4).find("30"), std::string::npos);
    EXPECT_NE(textAt(h.row(14), 38, 10).find("Ok"), std::string::npos);
    EXPECT_NE(textAt(h.row(14), 51, 10).find("Cancel"), std::string::npos);
}

TEST(AlarmsDialog, OkTakesEverySlotAndCancelKeepsThem) {
    for (bool ok : {true, false}) {
        Harness h;
        const TALARM second{1, "Lunch", "12", "30"};
        // Slot two is filled beforehand and not touched by the keys: on Ok it must survive the
        // trip into the dialog and back.
        h.state.ALARMS[1] = second;
        // The focus starts on the check boxes, and Tab then goes through the message, hour and
        // minute of slot one.
        h.display.pushText(" ");  // check "One"
        h.display.pushKey(kbTab);
        h.display.pushText("Meeting with the villain");  // cut to 20
        h.display.pushKey(kbTab);
        h.display.pushText("105");  // cut to 2
        h.display.pushKey(kbTab);
        h.display.pushText("5");
        h.display.pushKey(ok ? kbEnter : kbEsc);
        charfiles::SETALARMS(h.app, h.state);

        // The typed text is cut by the fields: 20 characters end the message at "vil", and "105"
        // becomes "10". Values are stored as typed, so "5" gets no leading zero.
        const TALARM first = ok ? TALARM{1, "Meeting with the vil", "10", "5"} : TALARM{};
        EXPECT_TRUE(sameAlarm(h.state.ALARMS[0], first)) << ok;
        EXPECT_TRUE(sameAlarm(h.state.ALARMS[1], second)) << ok;
        EXPECT_TRUE(sameAlarm(h.state.ALARMS[2], TALARM{})) << ok;
    }
}

TEST(ClearAlarms, OnlyYesClearsTheSlots) {
    struct Case {
        KeyCode key;
        bool cleared;
    };
    // Esc counts as No here, so leaving the question by accident loses nothing.
    for (const Case& c : {Case{KeyCode('n'), false}, Case{KeyCode(kbEsc), false},
                          Case{KeyCode('y'), true}}) {
        Harness h;
        const TALARM alarm{1, "Lunch", "12", "30"};
        h.state.ALARMS[2] = alarm;
        h.display.pushKey(c.key);
        charfiles::ASKCLEARALARMS(h.app, h.state);
        EXPECT_TRUE(sameAlarm(h.state.ALARMS[2], c.cleared ? TALARM{} : alarm)) << c.key;
        // The last screen shown is the question, in its box from desktop row 5.
        EXPECT_NE(h.row(6).find("Confirm"), std::string::npos);
        EXPECT_NE(h.row(8).find("Clear All Alarms?"), std::string::npos);
    }
}

TEST(DueAlarms, FireOnceEachInABoxWithTheToneWhenTheSoundIsOn) {
    for (bool soundOn : {true, false}) {
        Harness h;
        long samples = 0;
        // The sink adds to samples, which is declared first so that it outlives the speaker.
        speaker::Speaker speaker(std::make_unique<settingstest::CountingSink>(samples));
        // 13:05 is matched as 1:05, which is why "1" and "01" both fire and "13" does not.
        dos::FixedClock clock({13, 5, 0, 0});
        h.state.SOUNDFLAGS = soundOn ? tracker::SOUNDALARMS : 0;
        h.state.ALARMS[0] = {1, "Lunch", "1", "05"};
        h.state.ALARMS[1] = {1, "Never", "13", "05"};  // the clock is read as 1..12
        h.state.ALARMS[2] = {1, "Tea", "01", "5"};
        h.display.pushKey(kbEnter);
        h.display.pushKey(kbEnter);
        charfiles::SHOWDUEALARMS(h.app, h.state, clock, speaker);

        EXPECT_EQ(h.display.pending(), 0u);  // two boxes, each closed with Enter
        // The last box shown: "Tea", in the information box from desktop row 6.
        EXPECT_NE(h.row(7).find("Information"), std::string::npos);
        EXPECT_NE(h.row(9).find("Tea"), std::string::npos);
        // A fired slot is reset completely, which is what stops it from firing again within the
        // same minute. The slot that did not match stays enabled.
        EXPECT_TRUE(sameAlarm(h.state.ALARMS[0], TALARM{}));
        EXPECT_TRUE(sameAlarm(h.state.ALARMS[1], TALARM{1, "Never", "13", "05"}));
        EXPECT_TRUE(sameAlarm(h.state.ALARMS[2], TALARM{}));
        // 100 ms is a tenth of the sample rate; two alarms give rate / 5 samples, and none when
        // the alarm sound is off.
        EXPECT_EQ(samples, soundOn ? 2 * settingstest::CountingSink::rate / 10 : 0);  // 100 ms each

        // An unchanged flush count shows that the second call, at the same clock time, draws no
        // box at all.
        const int flushes = h.display.flushCount();
        charfiles::SHOWDUEALARMS(h.app, h.state, clock, speaker);  // nothing left to fire
        EXPECT_EQ(h.display.flushCount(), flushes);
    }
}

}  // namespace
