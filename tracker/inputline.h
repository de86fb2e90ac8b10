#pragma once
// The keyboard path into the input line: typed characters build up REP; a terminator
// completes the entry, whose first character decides what happens.
#include <string>
#include <string_view>

#include "tracker/ports.h"

namespace tracker {

// What a completed entry asks the application to do. Each runs while REP still holds
// the entry; REP is emptied afterwards.
class TENTRYACTIONS {
public:
    virtual ~TENTRYACTIONS() = default;
    virtual void rollDice(std::string_view expression) = 0;  // entries from a digit or "/"; "3N" for a blank
    virtual void checkHit() = 0;  // ".": command CMCHECKHIT to the desktop
    virtual void hold() = 0;      // "H": command CMHOLD to the desktop
    virtual void release() = 0;   // "A": the character under the Holding cursor stops holding
};

class TINPUTLINE {
public:
    // REP and REPOLD are the state's; both stay owned by it.
    TINPUTLINE(std::string& rep, std::string& repOld, TBroadcaster& desktop, TENTRYACTIONS& actions)
        : REP(rep), REPOLD(repOld), desktop_(desktop), actions_(actions) {}

    // Offers the character of a key no view consumed. Returns true when the input line
    // took it (the key event is then consumed); false for a character it does not accept.
    bool KEYTYPED(char ch);

private:
    std::string& REP;
    std::string& REPOLD;
    TBroadcaster& desktop_;
    TENTRYACTIONS& actions_;
};

}  // namespace tracker
