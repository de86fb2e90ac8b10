#include "charfiles/ui/alarmsdialog.h"

#include <gtest/gtest.h>

#include "settings_harness.h"

using namespace tv;
using settingstest::Harness;
using settingstest::textAt;
using tracker::TALARM;

namespace {

bool sameAlarm(const TALARM& a, const TALARM& b) {
    return a.ENABLED == b.ENABLED && a.MESSAGE == b.MESSAGE && a.HOUR == b.HOUR &&
           a.MINUTE == b.MINUTE;
}

TEST(AlarmsDialog, LayoutHasThreeSlotsAtTheirRows) {
    Harness h;
    auto dialog = charfiles::makeAlarmsDialog();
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
        h.state.ALARMS[1] = second;
        h.display.pushText(" ");  // check "One"
        h.display.pushKey(kbTab);
        h.display.pushText("Meeting with the villain");  // cut to 20
        h.display.pushKey(kbTab);
        h.display.pushText("105");  // cut to 2
        h.display.pushKey(kbTab);
        h.display.pushText("5");
        h.display.pushKey(ok ? kbEnter : kbEsc);
        charfiles::SETALARMS(h.app, h.state);

        const TALARM first = ok ? TALARM{1, "Meeting with the vil", "10", "5"} : TALARM{};
        EXPECT_TRUE(sameAlarm(h.state.ALARMS[0], first)) << ok;
        EXPECT_TRUE(sameAlarm(h.state.ALARMS[1], second)) << ok;
        EXPECT_TRUE(sameAlarm(h.state.ALARMS[2], TALARM{})) << ok;
    }
}

}  // namespace
