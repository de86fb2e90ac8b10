#pragma once
// The sequencer's step sounds played on the speaker: the application passes one of
// these where the sequencer asks for tracker::TStepSounds.
#include "platform/speaker/speaker.h"
#include "tracker/ports.h"

namespace charfiles {

class TSPEAKERSTEPSOUNDS : public tracker::TStepSounds {
public:
    // The speaker must outlive this object.
    explicit TSPEAKERSTEPSOUNDS(speaker::Speaker& speaker) : speaker_(speaker) {}

    void risingTone() override;
    void fallingTone() override;
    void postTwelveAlarm() override;

private:
    speaker::Speaker& speaker_;
};

}  // namespace charfiles
