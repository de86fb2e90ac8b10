/*
 * Works through references, so the caller's own counters change, and the sound plays out before
 * they do.
 */
#include "remote/segment.h"

namespace remote {

void TSEGMENTSTEP::SEGMENT(char direction) {
    if (direction == '+') {
        if (SEGMEN == 12) {
            if (soundsOn) sounds.postTwelveAlarm();
            SEGMEN = 1;
            ++TURN;
        } else {
            if (soundsOn) sounds.risingTone();
            ++SEGMEN;
        }
    } else if (direction == '-') {
        if (soundsOn) sounds.fallingTone();
        if (SEGMEN == 1) {
            SEGMEN = 12;
            // The segment wraps even at turn 0: 1 becomes 12 of turn 0, and a following '+' gives
            // 1 of turn 1.
            if (TURN > 0) --TURN;
        } else {
            --SEGMEN;
        }
    }
}

}  // namespace remote
