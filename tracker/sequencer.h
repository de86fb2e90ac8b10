#pragma once
// The segment and turn sequencer: steps and resets with their sounds, link bytes and
// redraw broadcasts, and the actions on the character under a list's cursor.
#include <cstdint>
#include <string_view>

#include "tracker/ports.h"
#include "tracker/state.h"

namespace tracker {

// Link bytes that keep the remote terminal's segment count in step.
inline constexpr std::uint8_t LINKNEXTSEGMENT = 4;
inline constexpr std::uint8_t LINKPREVSEGMENT = 5;
inline constexpr std::uint8_t LINKRESETSEGMENT = 6;

class TSEQUENCER {
public:
    TSEQUENCER(TTRACKERSTATE& state, TBroadcaster& desktop, TStepSounds& sounds, TLinkNotifier& link)
        : state_(state), desktop_(desktop), sounds_(sounds), link_(link) {}

    // "+" one segment forward, "-" one back, anything else no step; then every combat
    // character's PHASEUPDATE and the four redraw broadcasts.
    void STEPSEGMENT(std::string_view direction);
    // On CMSEGRESET: segment 12 of turn 0, the update of an empty step, the reset byte.
    void SEGRESET();
    // On CMCLEARHOLDS: no combat character holds any more.
    void CLEARHOLDS();

    // Actions on the character at combat roster index c; an index of no character
    // (-1, or out of range) changes no character.
    void HOLD(int c);
    void RELEASE(int c);
    void QUICKFLAG(int c);
    // Subtract REP, read as a number (0 when it is not one), from STUN or END, held
    // within the 16-bit range; then empty REP.
    void STUNDAMAGE(int c);
    void ENDSPEND(int c);

private:
    TCHARACTER* character(int c) const;
    void sendToLink(std::uint8_t byte);
    bool soundOn(std::uint16_t flag) const { return (state_.SOUNDFLAGS & flag) != 0; }
    void subtractRep(int c, std::int16_t TCHARACTER::*field);

    TTRACKERSTATE& state_;
    TBroadcaster& desktop_;
    TStepSounds& sounds_;
    TLinkNotifier& link_;
};

}  // namespace tracker
