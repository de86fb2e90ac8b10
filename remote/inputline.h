#pragma once
// The remote terminal's keyboard path into the input line (the editing both programs
// share): Enter, blank, ".", "E", "K", "N" and "X" complete an entry, and an entry that
// starts with a digit or "/" (or a blank, which stands for 3N) is rolled. Anything else,
// "." included, is discarded.
#include <functional>
#include <string>
#include <string_view>

#include "dice/entryline.h"

namespace remote {

class TINPUTLINE : public dice::TENTRYLINE {
public:
    using Roll = std::function<void(std::string_view expression)>;
    using Changed = std::function<void()>;  // broadcasts CMCOMLINE

    // REP and REPOLD are the state's.
    TINPUTLINE(std::string& rep, std::string& repOld, Changed changed, Roll roll)
        : TENTRYLINE(rep, repOld, "\r .EKNX"), changed_(std::move(changed)), roll_(std::move(roll)) {}

private:
    void changed() override { changed_(); }
    void completed(std::string_view entry) override;

    Changed changed_;
    Roll roll_;
};

}  // namespace remote
