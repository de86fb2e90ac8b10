#pragma once
// The remote terminal's copy of the segment and turn, stepped by the tracker's link
// codes 4, 5 and 6, with its own sounds.
#include <cstdint>

namespace remote {

// The step sounds; each plays to its end before returning.
class TSEGMENTSOUNDS {
public:
    virtual ~TSEGMENTSOUNDS() = default;
    virtual void risingTone() = 0;       // a step forward within the turn
    virtual void fallingTone() = 0;      // a step back
    virtual void postTwelveAlarm() = 0;  // leaving segment 12 forward
};

struct TSEGMENTSTEP {
    std::int16_t& SEGMEN;
    std::int16_t& TURN;
    TSEGMENTSOUNDS& sounds;
    bool soundsOn;  // the Sounds setting

    // '+' one segment on (12 wraps to 1 of the next turn), '-' one back (1 wraps to 12;
    // the turn never drops below 0); any other direction changes nothing. The caller
    // redraws the segment window in every case.
    void SEGMENT(char direction);
};

}  // namespace remote
