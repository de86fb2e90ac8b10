#pragma once
// The tracker's sounds on the speaker, played synchronously: the segment sweep, the
// beeps when segment 12 is left, and the alarm tone.
#include "platform/speaker/speaker.h"

namespace charfiles {

// The segment sweep: c == '+' rises from 440 Hz to 560 Hz, any other character falls
// from 550 Hz to 440 Hz; 1 Hz per millisecond, then silence.
void TONE(speaker::Speaker& speaker, char c);

// Five 50-ms beeps of 4000 Hz, one straight after the other.
void POSTTWELVE(speaker::Speaker& speaker);

// The alarm clock's tone: 320 Hz for 100 ms.
void ALARMTONE(speaker::Speaker& speaker);

}  // namespace charfiles
