/*
 * Switches off a list's ownership of its characters while a group is edited and restores it at the
 * end.
 */
#include "charfiles/groupedit.h"

namespace charfiles {

TGROUPEDIT::TGROUPEDIT(tracker::TCHARLIST& list) : list_(list), listOwned_(list.shouldDelete) {
    list_.shouldDelete = false;
    list_.removeAll();
}

TGROUPEDIT::TGROUPEDIT(std::unique_ptr<tracker::TCHARLIST> loaded)
    : loaded_(std::move(loaded)), list_(*loaded_), listOwned_(list_.shouldDelete) {
    list_.shouldDelete = false;
    for (int i = 0; i < list_.getCount(); ++i) fromFile_.emplace_back(list_.at(i));
}

TGROUPEDIT::~TGROUPEDIT() {
    // The list must be empty before its ownership comes back, or it would later destroy characters
    // that belong to others.
    list_.removeAll();
    list_.shouldDelete = listOwned_;
}

bool TGROUPEDIT::ADD(tracker::TCHARACTER& character) { return list_.insert(&character); }

bool TGROUPEDIT::REMOVE(int index) {
    if (index < 0 || index >= list_.getCount()) return false;
    (void)list_.atRemove(index);
    return true;
}

}  // namespace charfiles
