#include "charfiles/alarms.h"

#include "platform/objects/numbertext.h"

namespace charfiles {

void CLEARALARMS(ALARMSLOTS& slots) { slots.fill(ALARMSLOT{}); }

int twelveHour(int hour24) {
    int h = hour24 % 12;
    return h == 0 ? 12 : h;
}

std::optional<std::string> ALARMCHECK(ALARMSLOTS& slots, const dos::Clock& clock,
                                      bool alarmSoundOn, const std::function<void()>& soundAlarm) {
    for (auto& slot : slots) {
        if (slot.ENABLED != 1) continue;
        auto now = clock.now();
        if (objects::numberText(slot.HOUR) != twelveHour(now.hour) ||
            objects::numberText(slot.MINUTE) != now.minute)
            continue;
        if (alarmSoundOn && soundAlarm) soundAlarm();
        std::string message = std::move(slot.MESSAGE);
        slot = ALARMSLOT{};
        return message;
    }
    return std::nullopt;
}

std::optional<int> alarmWakeupMs(const ALARMSLOTS& slots, const dos::Clock& clock) {
    for (const auto& slot : slots)
        if (slot.ENABLED == 1) return dos::millisecondsToNextMinute(clock.now());
    return std::nullopt;
}

}  // namespace charfiles
