/*
 * Edits, clears and fires the alarm slots held in the tracker state. The dialog exchanges values
 * through a data record whose fields follow the order in which the controls are inserted, so the
 * builder and both loops of the edit routine have to agree on it. Firing works straight on the
 * same slots, one message box after another.
 */
#include "charfiles/ui/alarmsdialog.h"

#include <array>
#include <string>

#include "charfiles/alarms.h"
#include "charfiles/beep.h"
#include "platform/tv/cluster.h"
#include "platform/tv/dialogparts.h"
#include "platform/tv/inputline.h"
#include "platform/tv/msgbox.h"

namespace charfiles {

namespace {

constexpr std::array<const char*, tracker::ALARMCOUNT> slotNames = {"One", "Two", "Three"};
constexpr int firstSlotRow = 3;

}  // namespace

std::unique_ptr<tv::TDialog> makeAlarmsDialog() {
    auto d = std::make_unique<tv::TDialog>(tv::TRect(23, 5, 63, 16), "Set Alarms");
    tv::TView* first = nullptr;
    for (std::size_t i = 0; i < tracker::ALARMCOUNT; ++i) {
        // Slot 0 sits on row 3 and slot 2 on row 5, one row per slot.
        const int r = firstSlotRow + static_cast<int>(i);
        auto* box = d->insert(std::make_unique<tv::TCheckBoxes>(
            tv::TRect(3, r, 13, r + 1), std::vector<std::string>{slotNames[i]}));
        if (!first) first = box;
        // The line is ten columns wide but takes up to 20 characters, so longer messages scroll
        // inside it.
        d->insert(std::make_unique<tv::TInputLine>(tv::TRect(14, r, 24, r + 1),
                                                   static_cast<int>(tracker::TALARM::MESSAGEMAX)));
        d->insert(std::make_unique<tv::TInputLine>(tv::TRect(25, r, 29, r + 1),
                                                   static_cast<int>(tracker::TALARM::TIMEMAX)));
        d->insert(std::make_unique<tv::TInputLine>(tv::TRect(30, r, 34, r + 1),
                                                   static_cast<int>(tracker::TALARM::TIMEMAX)));
    }
    // A label has no data field, so inserting it after the controls leaves the record layout
    // alone.
    tv::insertCaption(*d, tv::TRect(2, 2, 10, 3), "Alarms", first);
    tv::insertOkCancel(*d, tv::TRect(15, 8, 25, 10), tv::TRect(28, 8, 38, 10));
    d->selectNext(false);
    return d;
}

void SETALARMS(tv::TProgram& app, tracker::TTRACKERSTATE& state) {
    tv::TDataRecord data;
    for (const auto& alarm : state.ALARMS) {
        data.emplace_back(alarm.ENABLED);
        data.emplace_back(alarm.MESSAGE);
        data.emplace_back(alarm.HOUR);
        data.emplace_back(alarm.MINUTE);
    }
    if (app.executeDialog(makeAlarmsDialog(), &data) == tv::cmCancel) return;
    std::size_t pos = 0;
    for (auto& alarm : state.ALARMS) {
        // Reading a field advances pos, so these four reads must keep the order in which the
        // record was filled above.
        alarm.ENABLED = tv::readField<std::uint16_t>(data, pos);
        alarm.MESSAGE = tv::readField<std::string>(data, pos);
        alarm.HOUR = tv::readField<std::string>(data, pos);
        alarm.MINUTE = tv::readField<std::string>(data, pos);
    }
}

void ASKCLEARALARMS(tv::TProgram& app, tracker::TTRACKERSTATE& state) {
    if (tv::messageBoxRect(app, tv::TRect(23, 5, 63, 12), "Clear All Alarms?",
                           tv::mfConfirmation | tv::mfYesButton | tv::mfNoButton) == tv::cmYes)
        CLEARALARMS(state.ALARMS);
}

void SHOWDUEALARMS(tv::TProgram& app, tracker::TTRACKERSTATE& state, const dos::Clock& clock,
                   speaker::Speaker& speaker) {
    const bool soundOn = (state.SOUNDFLAGS & tracker::SOUNDALARMS) != 0;
    // A call hands back one due message and disarms that alarm, which is what ends the loop: with
    // two alarms due, the third call comes back empty.
    while (auto message = ALARMCHECK(state.ALARMS, clock, soundOn, [&] { ALARMTONE(speaker); }))
        tv::messageBoxRect(app, tv::TRect(23, 6, 63, 15), *message,
                           tv::mfInformation | tv::mfOKButton);
}

}  // namespace charfiles
