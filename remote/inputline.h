#pragma once
// The remote terminal's keyboard path into the input line: characters no view took
// build up REP; a terminator completes the entry, and an entry that starts with a digit
// or "/" (or a blank, which stands for 3N) is rolled. Anything else, "." included, is
// discarded.
#include <functional>
#include <string>
#include <string_view>

namespace remote {

class TINPUTLINE {
public:
    using Roll = std::function<void(std::string_view expression)>;
    using Changed = std::function<void()>;  // broadcasts CMCOMLINE

    // REP and REPOLD are the state's.
    TINPUTLINE(std::string& rep, std::string& repOld, Changed changed, Roll roll)
        : REP(rep), REPOLD(repOld), changed_(std::move(changed)), roll_(std::move(roll)) {}

    // True when the input line took the character (the key is then consumed).
    bool KEYTYPED(char ch);

private:
    std::string& REP;
    std::string& REPOLD;
    Changed changed_;
    Roll roll_;
};

}  // namespace remote
