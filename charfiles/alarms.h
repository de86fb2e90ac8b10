#pragma once
// The three time-of-day alarms (TTRACKERSTATE::ALARMS), kept only in memory. Each idle
// pass runs ALARMCHECK; an alarm whose hour and minute equal the 12-hour clock fires
// once: it sounds (when the alarm sound is on), disarms itself and hands its message
// back to be shown.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/dos/clock.h"
#include "tracker/state.h"

namespace charfiles {

using TALARMS = std::array<tracker::TALARM, tracker::ALARMCOUNT>;

// Every slot unchecked with empty texts (start-up and "Clear All Alarms?" answered Yes).
void CLEARALARMS(TALARMS& alarms);

// The hour of a 24-hour clock on a 12-hour clock: 0 -> 12, 13..23 -> 1..11.
int twelveHour(int hour24);

// Looks at the checked slots in order, reading the clock for each; the first whose
// hour and minute texts (as numbers; empty or invalid gives 0) equal the 12-hour time
// fires: soundAlarm is called when alarmSoundOn, the slot is cleared (unchecked, empty
// texts) and its message is returned. nullopt when none fires. Call it again until it
// gives nullopt to fire several alarms due in the same minute, one box after another.
std::optional<std::string> ALARMCHECK(TALARMS& alarms, const dos::Clock& clock,
                                      bool alarmSoundOn, const std::function<void()>& soundAlarm);

// How long the event loop may sleep before the alarms need looking at again: until the
// next minute while a slot is checked, otherwise nullopt (no deadline).
std::optional<int> alarmWakeupMs(const TALARMS& alarms, const dos::Clock& clock);

}  // namespace charfiles
