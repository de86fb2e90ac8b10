/*
 * Matches alarm texts against the clock by number and resets a slot as it fires, so a repeated
 * call in the same minute moves on to the next one due.
 */
#include "charfiles/alarms.h"

#include "platform/objects/numbertext.h"

namespace charfiles {

void CLEARALARMS(TALARMS& alarms) { alarms.fill(tracker::TALARM{}); }

int twelveHour(int hour24) {
    int h = hour24 % 12;
    return h == 0 ? 12 : h;
}

std::optional<std::string> ALARMCHECK(TALARMS& alarms, const dos::Clock& clock,
                                      bool alarmSoundOn, const std::function<void()>& soundAlarm) {
    for (auto& alarm : alarms) {
        if (alarm.ENABLED != 1) continue;
        auto now = clock.now();
        // At 19:30 an alarm for 7 and 30 matches, as it does at 7:30. An empty hour counts as 0,
        // which twelveHour never returns.
        if (objects::numberText(alarm.HOUR) != twelveHour(now.hour) ||
            objects::numberText(alarm.MINUTE) != now.minute)
            continue;
        if (alarmSoundOn && soundAlarm) soundAlarm();
        std::string message = std::move(alarm.MESSAGE);
        alarm = tracker::TALARM{};
        return message;
    }
    return std::nullopt;
}

std::optional<int> alarmWakeupMs(const TALARMS& alarms, const dos::Clock& clock) {
    for (const auto& alarm : alarms)
        if (alarm.ENABLED == 1) return dos::millisecondsToNextMinute(clock.now());
    return std::nullopt;
}

}  // namespace charfiles
