#pragma once
// The three time-of-day alarms, kept only in memory. Each idle pass runs ALARMCHECK; an
// alarm whose hour and minute equal the 12-hour clock fires once: it sounds (when the
// alarm sound is on), disarms itself and hands its message back to be shown.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/dos/clock.h"

namespace charfiles {

inline constexpr std::size_t ALARMCOUNT = 3;
inline constexpr std::size_t ALARMMESSAGELENGTH = 20;
inline constexpr std::size_t ALARMHOURLENGTH = 2;
inline constexpr std::size_t ALARMMINUTELENGTH = 2;

// One slot, as the Set Alarms dialog edits it: its check box word and three texts.
struct ALARMSLOT {
    std::uint16_t ENABLED = 0;  // 1 when the box is checked
    std::string MESSAGE;        // at most ALARMMESSAGELENGTH characters
    std::string HOUR;           // at most ALARMHOURLENGTH characters
    std::string MINUTE;         // at most ALARMMINUTELENGTH characters

    friend bool operator==(const ALARMSLOT&, const ALARMSLOT&) = default;
};

using ALARMSLOTS = std::array<ALARMSLOT, ALARMCOUNT>;

// Every slot unchecked with empty texts (start-up and "Clear All Alarms?" answered Yes).
void CLEARALARMS(ALARMSLOTS& slots);

// The hour of a 24-hour clock on a 12-hour clock: 0 -> 12, 13..23 -> 1..11.
int twelveHour(int hour24);

// Looks at the checked slots in order, reading the clock for each; the first whose
// hour and minute texts (as numbers; empty or invalid gives 0) equal the 12-hour time
// fires: soundAlarm is called when alarmSoundOn, the slot is cleared (unchecked, empty
// texts) and its message is returned. nullopt when none fires. Call it again until it
// gives nullopt to fire several alarms due in the same minute, one box after another.
std::optional<std::string> ALARMCHECK(ALARMSLOTS& slots, const dos::Clock& clock,
                                      bool alarmSoundOn, const std::function<void()>& soundAlarm);

// How long the event loop may sleep before the alarms need looking at again: until the
// next minute while a slot is checked, otherwise nullopt (no deadline).
std::optional<int> alarmWakeupMs(const ALARMSLOTS& slots, const dos::Clock& clock);

}  // namespace charfiles
