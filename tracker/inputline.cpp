#include "tracker/inputline.h"

#include "tracker/state.h"

namespace tracker {

namespace {

char upperCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

bool isTerminator(char ch) { return std::string_view("\r .AEHKNX").find(ch) != std::string_view::npos; }

// Digits, "+", "-", "/" and "S" only add to the entry.
bool isAccepted(char ch) {
    return isDigit(ch) || isTerminator(ch) || std::string_view("+-/S").find(ch) != std::string_view::npos;
}

}  // namespace

bool TINPUTLINE::KEYTYPED(char typed) {
    const char ch = upperCase(typed);
    if (ch == '\0' || !isAccepted(ch)) return false;
    if (REP.size() < REPMAX) REP += ch;
    desktop_.broadcast(CMCOMLINE);
    if (isTerminator(ch)) {
        if (REP == "\r")
            REP = REPOLD;
        else
            REPOLD = REP;
        // Every character was upper-cased on entry, so the entry's first one needs no more.
        const char first = REP.empty() ? '\0' : REP.front();
        if (isDigit(first) || first == '/')
            actions_.rollDice(REP);
        else if (first == ' ')
            actions_.rollDice("3N");
        else if (first == '.')
            actions_.checkHit();
        else if (first == 'H')
            actions_.hold();
        else if (first == 'A')
            actions_.release();
        REP.clear();
    }
    desktop_.broadcast(CMCOMLINE);
    return true;
}

}  // namespace tracker
