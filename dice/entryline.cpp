/*
 * Collects typed characters into an entry and completes it on a terminator, keeping the last entry
 * in REPOLD for recall.
 */
#include "dice/entryline.h"

#include "dice/expression.h"

namespace dice {

namespace {

char upperCase(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// Characters that only add to the entry.
bool addsOnly(char ch) { return isDigit(ch) || std::string_view("+-/S").find(ch) != std::string_view::npos; }

}  // namespace

bool TENTRYLINE::KEYTYPED(char typed) {
    const char ch = upperCase(typed);
    if (ch == '\0' || (!isTerminator(ch) && !addsOnly(ch))) return false;
    // At eight characters the new one is dropped, though a terminator still completes the entry.
    if (REP.size() < REPMAX) REP += ch;
    changed();
    if (isTerminator(ch)) {
        if (REP == "\r")
            REP = REPOLD;
        else
            REPOLD = REP;
        // completed gets a view into REP, so the clearing must wait until it returns.
        completed(REP);
        REP.clear();
    }
    changed();
    return true;
}

std::string_view TENTRYLINE::ROLLOF(std::string_view entry) {
    const char first = entry.empty() ? '\0' : entry.front();
    if (isDigit(first) || first == '/') return entry;
    if (first == ' ') return "3N";
    return {};
}

}  // namespace dice
