#include "remote/inputline.h"

#include "dice/expression.h"

namespace remote {

namespace {

constexpr std::string_view terminators = "\r .EKNX";
constexpr std::string_view addOnly = "+-/S0123456789";

bool isTerminator(char ch) { return terminators.find(ch) != std::string_view::npos; }

}  // namespace

bool TINPUTLINE::KEYTYPED(char typed) {
    const char ch = typed >= 'a' && typed <= 'z' ? static_cast<char>(typed - 'a' + 'A') : typed;
    if (ch == '\0' || (!isTerminator(ch) && addOnly.find(ch) == std::string_view::npos)) return false;
    if (REP.size() < dice::REPMAX) REP += ch;
    changed_();
    if (isTerminator(ch)) {
        if (REP == "\r")
            REP = REPOLD;
        else
            REPOLD = REP;
        const char first = REP.empty() ? '\0' : REP.front();
        if ((first >= '0' && first <= '9') || first == '/')
            roll_(REP);
        else if (first == ' ')
            roll_("3N");
        REP.clear();
    }
    changed_();
    return true;
}

}  // namespace remote
