/*
 * Checks the alarm slots against a clock set by hand. One helper walks a whole day and collects
 * the times at which a slot fired, to be compared with a table; the other tests call the functions
 * directly for the order of slots, the disarming and the wait until the next look. ALARMCHECK
 * hands back one message per call, so it is repeated until it returns nothing.
 */
#include "charfiles/alarms.h"

#include <gtest/gtest.h>

using charfiles::ALARMCHECK;
using charfiles::TALARMS;
using tracker::TALARM;
using dos::FixedClock;
using dos::TimeOfDay;

namespace {

bool cleared(const TALARM& a) { return a.ENABLED == 0 && a.MESSAGE.empty() && a.HOUR.empty() && a.MINUTE.empty(); }

// Walks the clock through the day minute by minute from `from` and returns the times
// (h*100+m) at which the slots fired, with how often the sound played.
struct Run {
    std::vector<int> firedAt;
    // In step with firedAt: both get one entry for each alarm that fires.
    std::vector<std::string> messages;
    int sounds = 0;
};

// The slots come by value, because ALARMCHECK disarms the ones that fire.
Run runDay(TALARMS slots, bool soundOn, TimeOfDay from = {0, 0, 0, 0}) {
    Run run;
    FixedClock clock;
    for (int m = 0; m < 24 * 60; ++m) {
        // Wraps past midnight, so each minute of the day comes up once whatever the start: from
        // 2:00, m = 1319 gives 1439 (23:59) and m = 1320 gives 0 (0:00).
        int minutes = (from.hour * 60 + from.minute + m) % (24 * 60);
        clock.set({minutes / 60, minutes % 60, 30, 0});
        // Several idle passes in the same minute: a fired alarm must not fire again.
        for (int pass = 0; pass < 3; ++pass)
            while (auto msg = ALARMCHECK(slots, clock, soundOn, [&] { ++run.sounds; })) {
                run.firedAt.push_back(clock.now().hour * 100 + clock.now().minute);
                run.messages.push_back(*msg);
            }
    }
    return run;
}

TALARMS one(TALARM slot) { return {slot, {}, {}}; }

TEST(Alarms, FiringTable) {
    struct Case {
        const char* what;
        TALARM slot;
        TimeOfDay start;
        std::vector<int> firedAt;
    };
    // The hour is read on a twelve-hour dial: 1:05 fires at 105 when the day starts at midnight,
    // but at 1305 when it starts at 2:00, since that one comes first. A slot fires once, so no row
    // expects two times.
    const Case cases[] = {
        {"1:05 before 1 am", {1, "coffee", "1", "05"}, {0, 0, 0, 0}, {105}},
        {"1:05 after 1:05 am", {1, "coffee", "1", "5"}, {2, 0, 0, 0}, {1305}},
        {"13:05 never", {1, "x", "13", "05"}, {0, 0, 0, 0}, {}},
        {"12:30 is half past midnight", {1, "x", "12", "30"}, {0, 0, 0, 0}, {30}},
        {"0:30 never", {1, "x", "0", "30"}, {0, 0, 0, 0}, {}},
        {"empty hour never", {1, "x", "", "05"}, {0, 0, 0, 0}, {}},
        {"invalid minute counts as 0", {1, "x", "3", "x5"}, {0, 0, 0, 0}, {300}},
        {"leading blank skipped", {1, "x", " 3", "07"}, {0, 0, 0, 0}, {307}},
        {"unchecked never", {0, "x", "1", "05"}, {0, 0, 0, 0}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(runDay(one(c.slot), true, c.start).firedAt, c.firedAt) << c.what;
}

TEST(Alarms, FiredSlotDisarmsAndHandsBackItsMessage) {
    TALARMS slots = {TALARM{1, "first", "4", "00"}, TALARM{1, "second", "4", "00"},
                        TALARM{1, "later", "5", "00"}};
    FixedClock clock({16, 0, 0, 0});
    int sounds = 0;
    auto sound = [&] { ++sounds; };
    // At 16:00 an hour of 4 is due. Two slots due in the same minute come out in slot order, one
    // for each call.
    EXPECT_EQ(ALARMCHECK(slots, clock, true, sound), "first");
    EXPECT_TRUE(cleared(slots[0]));
    EXPECT_EQ(ALARMCHECK(slots, clock, true, sound), "second");
    EXPECT_EQ(ALARMCHECK(slots, clock, true, sound), std::nullopt);
    EXPECT_EQ(sounds, 2);
    EXPECT_EQ(slots[2].ENABLED, 1);
    EXPECT_EQ(slots[2].MESSAGE, "later");
}

TEST(Alarms, SoundOnlyWhenTheAlarmSwitchIsOn) {
    TALARM slot{1, "quiet", "9", "15"};
    auto silent = runDay(one(slot), false);
    EXPECT_EQ(silent.firedAt, std::vector<int>{915});
    EXPECT_EQ(silent.messages, std::vector<std::string>{"quiet"});
    EXPECT_EQ(silent.sounds, 0);
    EXPECT_EQ(runDay(one(slot), true).sounds, 1);
}

TEST(Alarms, ClearAndWakeup) {
    TALARMS slots = {TALARM{1, "m", "1", "1"}, TALARM{}, TALARM{}};
    FixedClock clock({10, 20, 45, 50});
    // At 45.50 seconds, 14.50 seconds are left of this minute. The wait runs to the next minute,
    // not to the alarm at 1:01.
    EXPECT_EQ(charfiles::alarmWakeupMs(slots, clock), 14500);
    charfiles::CLEARALARMS(slots);
    for (const auto& slot : slots) EXPECT_TRUE(cleared(slot));
    // With no slot armed there is nothing to wake up for, which is told by no value rather than by
    // 0.
    EXPECT_EQ(charfiles::alarmWakeupMs(slots, clock), std::nullopt);
}

TEST(Alarms, TwelveHourClock) {
    // Hours 0 and 12 are the ones a plain remainder by 12 would turn into 0.
    const int table[][2] = {{0, 12}, {1, 1}, {11, 11}, {12, 12}, {13, 1}, {23, 11}};
    for (const auto& row : table) EXPECT_EQ(charfiles::twelveHour(row[0]), row[1]) << row[0];
}

}  // namespace
