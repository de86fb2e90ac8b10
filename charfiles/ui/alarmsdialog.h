#pragma once
// Options > Alarms (Alt+T) and Clear Alarms, and the boxes of alarms that fire.
#include <memory>

#include "platform/dos/clock.h"
#include "platform/speaker/speaker.h"
#include "platform/tv/dialog.h"
#include "platform/tv/program.h"
#include "tracker/state.h"

namespace charfiles {

// "Set Alarms": for each of the three slots a check box ("One", "Two", "Three"), the
// message (20 characters), the hour and the minute (2 each). Its data record is the
// slots in order, each as enabled word, message, hour, minute.
std::unique_ptr<tv::TDialog> makeAlarmsDialog();

// Runs the dialog on the state's alarms; on Ok the slots take the dialog's values.
void SETALARMS(tv::TProgram& app, tracker::TTRACKERSTATE& state);

// Asks "Clear All Alarms?"; only Yes clears every slot.
void ASKCLEARALARMS(tv::TProgram& app, tracker::TTRACKERSTATE& state);

// The alarm check of an idle pass: every alarm due now sounds (when the alarm sound is
// on), disarms itself and shows its message in an information box, one after another.
void SHOWDUEALARMS(tv::TProgram& app, tracker::TTRACKERSTATE& state, const dos::Clock& clock,
                   speaker::Speaker& speaker);

}  // namespace charfiles
