#pragma once
// The input line's editing, the same in both windowed programs: a typed character is
// upper-cased; digits, "+", "-", "/", "S" and the program's terminators are accepted, and
// join REP while it is shorter than REPMAX. A terminator also completes the entry: a lone
// Enter recalls REPOLD, any other entry becomes REPOLD; the program then acts on the
// entry, and REP is emptied. Each accepted character announces the change twice, once
// after it joined REP and once after the completion (if any).
#include <string>
#include <string_view>

namespace dice {

class TENTRYLINE {
public:
    // REP and REPOLD are the program state's and outlive the line; terminators are the
    // characters that complete an entry (a literal).
    TENTRYLINE(std::string& rep, std::string& repOld, std::string_view terminators)
        : REP(rep), REPOLD(repOld), terminators_(terminators) {}
    virtual ~TENTRYLINE() = default;

    // Offers the character of a key no view consumed. Returns true when the input line
    // took it (the key event is then consumed); false for a character it does not accept.
    bool KEYTYPED(char typed);

protected:
    // REP changed (the programs broadcast CMCOMLINE).
    virtual void changed() = 0;
    // An entry was completed; REP still holds it (its characters upper case).
    virtual void completed(std::string_view entry) = 0;

    // The expression an entry rolls: the entry itself when it starts with a digit or "/",
    // "3N" when it starts with a blank, and empty for any other entry.
    static std::string_view ROLLOF(std::string_view entry);

    std::string& REP;
    std::string& REPOLD;

private:
    bool isTerminator(char ch) const { return terminators_.find(ch) != std::string_view::npos; }

    std::string_view terminators_;
};

}  // namespace dice
