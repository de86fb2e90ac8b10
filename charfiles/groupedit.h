#pragma once
// TGROUPEDIT: the group list while the group dialog edits it. Add puts a combat
// character itself into the list (never a copy), so the list only borrows what it holds;
// characters read from a group file are kept here until the edit ends, whether they stay
// in the list or are removed from it. When the edit ends the list lets go of everything.
#include <memory>
#include <vector>

#include "tracker/character.h"
#include "tracker/rosters.h"

namespace charfiles {

class TGROUPEDIT {
public:
    // Edits list (the program's group list), emptied first; its characters stay where
    // they are. The list must outlive this object.
    explicit TGROUPEDIT(tracker::TCHARLIST& list);
    // Edits a list read from a group file, keeping its limit and delta.
    explicit TGROUPEDIT(std::unique_ptr<tracker::TCHARLIST> loaded);
    ~TGROUPEDIT();
    TGROUPEDIT(const TGROUPEDIT&) = delete;
    TGROUPEDIT& operator=(const TGROUPEDIT&) = delete;

    const tracker::TCHARLIST& list() const { return list_; }

    // Add: character joins the group unless a character of its name is in it already.
    bool ADD(tracker::TCHARACTER& character);
    // Remove: the character at index leaves the group; false for an index of none.
    bool REMOVE(int index);

private:
    std::unique_ptr<tracker::TCHARLIST> loaded_;  // the list read from a file, if any
    tracker::TCHARLIST& list_;
    std::vector<std::unique_ptr<tracker::TCHARACTER>> fromFile_;
    bool listOwned_;  // the list's own ownership, given back at the end
};

}  // namespace charfiles
