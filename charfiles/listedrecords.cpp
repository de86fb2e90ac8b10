#include "charfiles/listedrecords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <utility>

namespace charfiles {

static_assert(NameKey::MAXLENGTH == NAMELENGTH, "a key holds every byte of a stored name");

ListedRecords::ListedRecords(int room, std::int64_t records)
    : room_(static_cast<std::size_t>(std::max(room, 0))) {
    const auto expected =
        static_cast<std::size_t>(std::clamp<std::int64_t>(records, 0, static_cast<std::int64_t>(room_)));
    listed_.reserve(expected);
    kept_.reserve(expected);
    seen_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * expected)), 0);
}

std::size_t ListedRecords::slotOf(const NameKey& name) const {
    const std::size_t mask = seen_.size() - 1;
    for (std::size_t slot = name.hash() & mask;; slot = (slot + 1) & mask)
        if (seen_[slot] == 0 || listed_[seen_[slot] - 1].name == name) return slot;
}

void ListedRecords::growSeen() {
    seen_.assign(seen_.size() * 2, 0);
    for (std::size_t i = 0; i < listed_.size(); ++i)
        seen_[slotOf(listed_[i].name)] = static_cast<std::uint32_t>(i + 1);
}

ListedRecords::Taken ListedRecords::take(std::span<const std::uint8_t, CHARNEWTYPE::SIZE> record) {
    if (cut_) return Taken::full;
    const std::string_view name = recordNameView(record);
    if (isDeletedName(name)) return Taken::dropped;
    const NameKey key(name);
    const std::size_t slot = slotOf(key);
    if (seen_[slot] != 0) return Taken::dropped;
    if (listed_.size() == room_) {
        cut_ = true;
        return Taken::full;
    }
    listed_.push_back({key, static_cast<std::uint32_t>(listed_.size())});
    std::memcpy(kept_.emplace_back().data(), record.data(), record.size());
    seen_[slot] = static_cast<std::uint32_t>(listed_.size());
    if (2 * listed_.size() > seen_.size()) growSeen();
    return Taken::listed;
}

// A radix sort, least significant byte first, each pass a stable counting sort; a byte
// that every name has alike (often most of them) costs no pass. A full roster sorts in a
// fraction of a comparison sort's time.
void ListedRecords::sortByName() {
    seen_ = {};
    constexpr std::size_t KEYBYTES = 16;
    std::array<std::array<std::uint32_t, 256>, KEYBYTES> counts{};
    for (const Listed& listed : listed_)
        for (std::size_t b = 0; b < KEYBYTES; ++b) ++counts[b][listed.name.byte(b)];
    std::vector<Listed> sorted(listed_.size());
    for (std::size_t b = KEYBYTES; b-- > 0;) {
        std::array<std::uint32_t, 256>& count = counts[b];
        if (std::find(count.begin(), count.end(), listed_.size()) != count.end()) continue;
        std::uint32_t first = 0;
        for (std::uint32_t& c : count) first += std::exchange(c, first);
        for (const Listed& listed : listed_) sorted[count[listed.name.byte(b)]++] = listed;
        listed_.swap(sorted);
    }
}

}  // namespace charfiles
