#pragma once
// Options > Alarms (Alt+T): the three time-of-day alarms.
#include <memory>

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

}  // namespace charfiles
