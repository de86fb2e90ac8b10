/*
 * Passes the sequencer's step sounds on to the tone routines, using the borrowed speaker.
 */
#include "charfiles/stepsounds.h"

#include "charfiles/beep.h"

namespace charfiles {

void TSPEAKERSTEPSOUNDS::risingTone() { TONE(speaker_, '+'); }
void TSPEAKERSTEPSOUNDS::fallingTone() { TONE(speaker_, '-'); }
void TSPEAKERSTEPSOUNDS::postTwelveAlarm() { POSTTWELVE(speaker_); }

}  // namespace charfiles
