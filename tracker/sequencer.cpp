/*
 * Moves the fight through segments and turns and applies holds, flags and losses to single
 * characters. Each action changes the shared state first and then broadcasts, so that windows
 * redraw from the new values. Steps and resets also tell the remote terminal, as long as the link
 * is up.
 */
#include "tracker/sequencer.h"

#include <algorithm>
#include <limits>

#include "platform/objects/numbertext.h"
#include "tracker/speedchart.h"

namespace tracker {

void TSEQUENCER::STEPSEGMENT(std::string_view direction) {
    if (direction == "+") {
        sendToLink(LINKNEXTSEGMENT);
        state_.ACTSEL = 1;
        state_.ALLSEL = 1;
        // Segment 12 of turn 3 steps to segment 1 of turn 4. The alarm takes the place of the
        // rising tone, which sounds here only when the alarm is switched off.
        if (state_.SEGMEN == SEGMENTSPERTURN) {
            if (soundOn(SOUNDPOSTTWELVE))
                sounds_.postTwelveAlarm();
            else if (soundOn(SOUNDSEGMENTBWEEP))
                sounds_.risingTone();
            state_.SEGMEN = 1;
            // The turn count stops at the top of its 16-bit range rather than turning negative.
            if (state_.TURN < std::numeric_limits<std::int16_t>::max()) ++state_.TURN;
        } else {
            if (soundOn(SOUNDSEGMENTBWEEP)) sounds_.risingTone();
            ++state_.SEGMEN;
        }
    } else if (direction == "-") {
        sendToLink(LINKPREVSEGMENT);
        if (soundOn(SOUNDSEGMENTBWEEP)) sounds_.fallingTone();
        state_.ACTSEL = 1;
        state_.ALLSEL = 1;
        if (state_.SEGMEN == 1) {
            state_.SEGMEN = SEGMENTSPERTURN;
            // Turn 0 is the floor: a step back from its segment 1 gives segment 12, still in turn
            // 0.
            if (state_.TURN != 0) --state_.TURN;
        } else {
            --state_.SEGMEN;
        }
    }
    // Runs after the step, so characters see the new segment and turn, and before the broadcasts
    // that redraw them.
    state_.COMBATROSTER.forEach([&](TCHARACTER& c) { c.PHASEUPDATE(state_.SEGMEN, state_.TURN); });
    desktop_.broadcast(CMSEGUPDATE);
    desktop_.broadcast(CMACTINGMOD);
    desktop_.broadcast(CMHOLDINGMOD);
    desktop_.broadcast(CMALLMOD);
}

void TSEQUENCER::SEGRESET() {
    state_.SEGMEN = SEGMENTSPERTURN;
    state_.TURN = 0;
    // An empty direction matches neither branch: no step, sound or step byte, but the update and
    // redraws still run.
    STEPSEGMENT("");
    sendToLink(LINKRESETSEGMENT);
}

void TSEQUENCER::CLEARHOLDS() {
    state_.COMBATROSTER.forEach([](TCHARACTER& c) { c.HFLAG = false; });
    desktop_.broadcast(CMHOLDINGMOD);
}

void TSEQUENCER::HOLD(int c) {
    TCHARACTER* ch = character(c);
    if (!ch) return;
    ch->HFLAG = true;
    // Records when the hold began; RELEASE clears only the flag and leaves these values.
    ch->HSEG = state_.SEGMEN;
    ch->HTURN = state_.TURN;
    desktop_.broadcast(CMHOLDINGMOD);
}

void TSEQUENCER::RELEASE(int c) {
    TCHARACTER* ch = character(c);
    if (!ch) return;
    ch->HFLAG = false;
    desktop_.broadcast(CMHOLDINGMOD);
}

void TSEQUENCER::QUICKFLAG(int c) {
    if (TCHARACTER* ch = character(c)) {
        ch->FFLAG = true;
        ch->FCHAR = 'S';
        ch->FSEG = state_.SEGMEN;
        ch->FTURN = state_.TURN;
        ch->FPHASES = 1;
    }
    desktop_.broadcast(CMACTINGMOD);
    desktop_.broadcast(CMALLMOD);
}

void TSEQUENCER::STUNDAMAGE(int c) { subtractRep(c, &TCHARACTER::STUN); }

void TSEQUENCER::ENDSPEND(int c) { subtractRep(c, &TCHARACTER::ENDUR); }

void TSEQUENCER::subtractRep(int c, std::int16_t TCHARACTER::*field) {
    if (TCHARACTER* ch = character(c)) {
        // The value stays within its 16-bit range: wrapping round would turn a huge
        // loss into a huge gain.
        const int value = ch->*field - objects::numberText(state_.REP);
        // A value of -32000 less 1000 would be -33000 and is stored as -32768.
        ch->*field = static_cast<std::int16_t>(std::clamp(value, int{std::numeric_limits<std::int16_t>::min()},
                                                          int{std::numeric_limits<std::int16_t>::max()}));
        desktop_.broadcast(CMACTINGMOD);
        desktop_.broadcast(CMALLMOD);
    }
    // Emptied even when c names no character, so the entry line is cleared either way.
    state_.REP.clear();
    desktop_.broadcast(CMCOMLINE);
}

TCHARACTER* TSEQUENCER::character(int c) const {
    // Stops the -1 of a failed row lookup from reaching at().
    if (c < 0 || c >= state_.COMBATROSTER.getCount()) return nullptr;
    return state_.COMBATROSTER.at(c);
}

void TSEQUENCER::sendToLink(std::uint8_t byte) {
    if (state_.COMMENABLED) link_.sendByte(byte);
}

}  // namespace tracker
