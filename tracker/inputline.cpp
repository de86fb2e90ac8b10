#include "tracker/inputline.h"

#include "tracker/state.h"

namespace tracker {

void TINPUTLINE::changed() { desktop_.broadcast(CMCOMLINE); }

void TINPUTLINE::completed(std::string_view entry) {
    if (const std::string_view roll = ROLLOF(entry); !roll.empty()) {
        actions_.rollDice(roll);
        return;
    }
    // Every character was upper-cased on entry, so the entry's first one needs no more.
    switch (entry.empty() ? '\0' : entry.front()) {
    case '.': actions_.checkHit(); break;
    case 'H': actions_.hold(); break;
    case 'A': actions_.release(); break;
    default: break;
    }
}

}  // namespace tracker
