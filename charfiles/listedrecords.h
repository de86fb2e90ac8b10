#pragma once
// Which records of a character file the roster lists, worked out in one pass over the
// file: the first record of each name, in file order, until as many names as the roster
// can hold have been seen; then in name order. It gives the same roster as inserting the
// records one at a time into the sorted roster, without building a character for a record
// that is dropped and without a sorted insertion per record: the caller keeps each listed
// record as it comes and builds the characters in the order given.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "charfiles/records.h"

namespace charfiles {

class ListedRecords {
public:
    // `room`: how many characters the roster can hold; `records`: how many records the
    // file holds (what to make room for at once; more may come).
    ListedRecords(int room, std::int64_t records);

    // What became of a record handed to take.
    enum class Taken {
        listed,   // it is listed, as place count() - 1 (the first listed is 0)
        dropped,  // a deleted slot, or a name already listed
        full,     // the roster is full and the name left out: no later record can change the list
    };
    // The next record of the file; once it has said full, every record is.
    Taken take(std::span<const std::uint8_t, CHARNEWTYPE::SIZE> record);

    // True when a name had no room.
    bool cut() const { return cut_; }
    // How many records are listed.
    int count() const { return static_cast<int>(keys_.size()); }

    // Hands `list` the place of each listed record (0 for the first listed, in file order)
    // in name order, once.
    template <class List>
    void inNameOrder(List&& list) {
        sortKeys();
        for (const NameKey& key : keys_) list(static_cast<std::size_t>(key.listed));
        keys_ = {};
    }

    // A name as a 16-byte key that sorts as compareNames does (bytes as unsigned, a prefix
    // first): its 15 positions padded with zeros, big-endian, then its length. Comparing
    // and hashing two integers instead of the bytes keeps a full roster's pass short.
    struct NameKey {
        std::uint64_t high = 0, low = 0;
        std::uint32_t listed = 0;  // the record's place among the listed ones

        bool sameName(const NameKey& other) const { return high == other.high && low == other.low; }
        friend bool operator<(const NameKey& a, const NameKey& b) {
            return a.high != b.high ? a.high < b.high : a.low < b.low;
        }
    };
    static NameKey keyOf(std::string_view name, std::uint32_t listed);

private:
    // The slot of seen_ that holds `key`'s name, or the free slot where it would go.
    std::size_t slotOf(const NameKey& key) const;
    void growSeen();
    void sortKeys();

    std::size_t room_;
    std::vector<NameKey> keys_;  // the names listed, in file order
    // An open-addressing set of the kept names: 1 + a place in keys_, 0 for a free slot.
    // Its size is a power of two, at least twice the names it holds.
    std::vector<std::uint32_t> seen_;
    bool cut_ = false;
};

}  // namespace charfiles
