/*
 * Plays each sound by setting a frequency, waiting and then silencing the speaker, so a call
 * returns only when its sound is over.
 */
#include "charfiles/beep.h"

namespace charfiles {

namespace {

void sweep(speaker::Speaker& speaker, int from, int to) {
    const int step = from < to ? 1 : -1;
    for (int hz = from;; hz += step) {
        speaker.sound(static_cast<unsigned>(hz));
        speaker.delay(1);
        // Tested after the tone, so the end frequency sounds too: 440 to 560 plays 121 steps.
        if (hz == to) break;
    }
    speaker.noSound();
}

void beep(speaker::Speaker& speaker, unsigned hz, unsigned ms) {
    speaker.sound(hz);
    speaker.delay(ms);
    speaker.noSound();
}

}  // namespace

void TONE(speaker::Speaker& speaker, char c) {
    if (c == '+')
        sweep(speaker, 440, 560);
    else
        sweep(speaker, 550, 440);
}

void POSTTWELVE(speaker::Speaker& speaker) {
    for (int i = 0; i < 5; ++i) beep(speaker, 4000, 50);
}

void ALARMTONE(speaker::Speaker& speaker) { beep(speaker, 320, 100); }

}  // namespace charfiles
