#include "charfiles/listedrecords.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace charfiles {

ListedRecords::ListedRecords(int room, std::int64_t records)
    : room_(static_cast<std::size_t>(std::max(room, 0))) {
    const auto expected =
        static_cast<std::size_t>(std::clamp<std::int64_t>(records, 0, static_cast<std::int64_t>(room_)));
    keys_.reserve(expected);
    seen_.assign(std::bit_ceil(std::max<std::size_t>(16, 2 * expected)), 0);
}

ListedRecords::NameKey ListedRecords::keyOf(std::string_view name, std::uint32_t listed) {
    static_assert(NAMELENGTH < 16, "a name and its length fit the key");
    std::array<std::uint8_t, 16> bytes{};
    const std::size_t length = std::min(name.size(), NAMELENGTH);
    std::copy_n(name.begin(), length, bytes.begin());
    bytes[15] = static_cast<std::uint8_t>(length);
    NameKey key{0, 0, listed};
    for (std::size_t i = 0; i < 8; ++i) key.high = key.high << 8 | bytes[i];
    for (std::size_t i = 8; i < 16; ++i) key.low = key.low << 8 | bytes[i];
    return key;
}

std::size_t ListedRecords::slotOf(const NameKey& key) const {
    const std::size_t mask = seen_.size() - 1;
    std::uint64_t hash = (key.high ^ std::rotl(key.low, 29)) * 0x9E3779B97F4A7C15ULL;
    for (std::size_t slot = (hash ^ hash >> 32) & mask;; slot = (slot + 1) & mask)
        if (seen_[slot] == 0 || keys_[seen_[slot] - 1].sameName(key)) return slot;
}

void ListedRecords::growSeen() {
    seen_.assign(seen_.size() * 2, 0);
    for (std::size_t i = 0; i < keys_.size(); ++i) seen_[slotOf(keys_[i])] = static_cast<std::uint32_t>(i + 1);
}

ListedRecords::Taken ListedRecords::take(std::span<const std::uint8_t, CHARNEWTYPE::SIZE> record) {
    if (cut_) return Taken::full;
    const std::string_view name = recordNameView(record);
    if (isDeletedName(name)) return Taken::dropped;
    const NameKey key = keyOf(name, static_cast<std::uint32_t>(keys_.size()));
    const std::size_t slot = slotOf(key);
    if (seen_[slot] != 0) return Taken::dropped;
    if (keys_.size() == room_) {
        cut_ = true;
        return Taken::full;
    }
    keys_.push_back(key);
    seen_[slot] = static_cast<std::uint32_t>(keys_.size());
    if (2 * keys_.size() > seen_.size()) growSeen();
    return Taken::listed;
}

namespace {

// Byte `b` of the key, 0 the most significant.
std::uint8_t byteOf(const ListedRecords::NameKey& key, int b) {
    const std::uint64_t half = b < 8 ? key.high : key.low;
    return static_cast<std::uint8_t>(half >> (56 - 8 * (b % 8)));
}

}  // namespace

// A radix sort, least significant byte first, each pass a stable counting sort; a byte
// that every name has alike (often most of them) costs no pass. A full roster sorts in a
// fraction of a comparison sort's time.
void ListedRecords::sortKeys() {
    seen_ = {};
    constexpr int KEYBYTES = 16;
    std::array<std::array<std::uint32_t, 256>, KEYBYTES> counts{};
    for (const NameKey& key : keys_)
        for (int b = 0; b < KEYBYTES; ++b) ++counts[b][byteOf(key, b)];
    std::vector<NameKey> sorted(keys_.size());
    for (int b = KEYBYTES - 1; b >= 0; --b) {
        std::array<std::uint32_t, 256>& count = counts[b];
        if (std::find(count.begin(), count.end(), keys_.size()) != count.end()) continue;
        std::uint32_t first = 0;
        for (std::uint32_t& c : count) first += std::exchange(c, first);
        for (const NameKey& key : keys_) sorted[count[byteOf(key, b)]++] = key;
        keys_.swap(sorted);
    }
}

}  // namespace charfiles
