#pragma once
// The tracker's keyboard path into the input line (the editing both programs share):
// Enter, blank, ".", "A", "E", "H", "K", "N" and "X" complete an entry, whose first
// character decides what happens.
#include <string>
#include <string_view>

#include "dice/entryline.h"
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

class TINPUTLINE : public dice::TENTRYLINE {
public:
    // REP and REPOLD are the state's; both stay owned by it.
    TINPUTLINE(std::string& rep, std::string& repOld, TBroadcaster& desktop, TENTRYACTIONS& actions)
        : TENTRYLINE(rep, repOld, "\r .AEHKNX"), desktop_(desktop), actions_(actions) {}

private:
    void changed() override;
    void completed(std::string_view entry) override;

    TBroadcaster& desktop_;
    TENTRYACTIONS& actions_;
};

}  // namespace tracker
