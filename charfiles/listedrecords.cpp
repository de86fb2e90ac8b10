#include "charfiles/listedrecords.h"

#include <algorithm>

#include "common/names.h"

namespace charfiles {
ListedRecords::ListedRecords(int room) : room_(static_cast<std::size_t>(std::max(room, 0))) {
    kept_.reserve(room_);
    seen_.reserve(room_);
}

void ListedRecords::take(std::span<const std::uint8_t, CHARNEWTYPE::SIZE> record) {
    if (cut_) return;  // the roster is full and a name has been left out: nothing more can change
    const std::string_view name = recordNameView(record);
    if (isDeletedName(name) || seen_.contains(name)) return;  // a repeated name is dropped
    if (kept_.size() == room_) {
        cut_ = true;
        return;
    }
    Kept& k = kept_.emplace_back();
    k.name = name;
    std::copy(record.begin(), record.end(), k.record.begin());
    seen_.insert(k.name);
}

void ListedRecords::sortByName() {
    std::sort(kept_.begin(), kept_.end(),
              [](const Kept& a, const Kept& b) { return common::compareNames(a.name, b.name) < 0; });
}

}  // namespace charfiles
