#pragma once
// The chat transcripts a run created. A private chat keeps its text in the player's
// chat file, a scratch file that exit deletes; a file that was there before the chat
// opened (an unrelated KEEP.CHT, a transcript kept from an earlier run) or one the user
// saved under a name of their own is none of the run's and stays.
#include <string>
#include <vector>

namespace comlink {

class TCHATTRANSCRIPTS {
public:
    // A chat window opens on `path` (made absolute here, so a later change of directory
    // names the same file): it is the run's transcript when no file of that name, in any
    // letter case, exists yet.
    void OPENING(const std::string& path);
    // Deletes each transcript that exists under its exact name; one that cannot be
    // deleted is left behind without a word. The list is empty afterwards.
    void DELETEALL();

private:
    std::vector<std::string> created_;
};

}  // namespace comlink
