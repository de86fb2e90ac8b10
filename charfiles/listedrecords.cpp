#include "charfiles/listedrecords.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace charfiles {

ListedRecords::ListedRecords(int room) : room_(static_cast<std::size_t>(std::max(room, 0))) {}

void ListedRecords::take(std::span<const std::uint8_t, CHARNEWTYPE::SIZE> record) {
    if (cut_) return;  // the roster is full and a name has been left out: nothing more can change
    const std::string_view name = recordNameView(record);
    if (isDeletedName(name)) return;
    if (kept_.size() == room_) {
        cut_ = !seen_.contains(name);  // a repeated name is dropped; a new one has no room
        return;
    }
    CHARNEWTYPE::Bytes& kept = kept_.emplace_back();
    std::copy(record.begin(), record.end(), kept.begin());
    if (!seen_.insert(recordNameView(kept)).second) kept_.pop_back();  // a repeated name is dropped
}

namespace {

// A name as a 16-byte key that sorts as compareNames does (bytes as unsigned, a prefix
// first): its 15 positions padded with zeros, big-endian, then its length. Comparing two
// integers instead of the bytes keeps the sort of a full roster short.
struct NameKey {
    std::uint64_t high = 0, low = 0;
    std::uint32_t kept = 0;  // the record's place in kept_

    friend bool operator<(const NameKey& a, const NameKey& b) {
        return a.high != b.high ? a.high < b.high : a.low < b.low;
    }
};

NameKey keyOf(std::string_view name, std::uint32_t kept) {
    std::array<std::uint8_t, 16> bytes{};
    std::copy(name.begin(), name.end(), bytes.begin());
    bytes[15] = static_cast<std::uint8_t>(name.size());
    NameKey key{0, 0, kept};
    for (std::size_t i = 0; i < 8; ++i) key.high = key.high << 8 | bytes[i];
    for (std::size_t i = 8; i < 16; ++i) key.low = key.low << 8 | bytes[i];
    return key;
}

}  // namespace

std::vector<CHARNEWTYPE::Bytes> ListedRecords::inNameOrder() {
    static_assert(NAMELENGTH < 16, "a name and its length fit the key");
    std::vector<NameKey> keys;
    keys.reserve(kept_.size());
    for (std::size_t i = 0; i < kept_.size(); ++i)
        keys.push_back(keyOf(recordNameView(kept_[i]), static_cast<std::uint32_t>(i)));
    std::sort(keys.begin(), keys.end());
    std::vector<CHARNEWTYPE::Bytes> sorted;
    sorted.reserve(kept_.size());
    for (const NameKey& key : keys) sorted.push_back(kept_[key.kept]);
    seen_.clear();  // its names point into the records about to go
    kept_.clear();
    return sorted;
}

}  // namespace charfiles
