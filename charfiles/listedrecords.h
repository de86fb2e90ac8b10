#pragma once
// Which records of a character file the roster lists, worked out in one pass over the
// file: the first record of each name, in file order, until as many names as the roster
// can hold have been seen; then in name order. It gives the same roster as inserting the
// records one at a time into the sorted roster, without building a character for a record
// that is dropped and without a sorted insertion per record.
#include <cstddef>
#include <deque>
#include <span>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "charfiles/records.h"

namespace charfiles {

class ListedRecords {
public:
    // `room`: how many characters the roster can hold.
    explicit ListedRecords(int room);

    // The next record of the file (a deleted slot is skipped).
    void take(std::span<const std::uint8_t, CHARNEWTYPE::SIZE> record);

    // True when a name had no room.
    bool cut() const { return cut_; }
    // How many records are listed.
    int count() const { return static_cast<int>(kept_.size()); }

    // Hands the listed records to `list` in name order, once; the kept records are freed.
    template <class List>
    void inNameOrder(List&& list) {
        for (const CHARNEWTYPE::Bytes& record : inNameOrder())
            list(std::span<const std::uint8_t, CHARNEWTYPE::SIZE>(record));
    }

private:
    // The kept records in name order; kept_ and seen_ are emptied.
    std::vector<CHARNEWTYPE::Bytes> inNameOrder();

    std::size_t room_;
    std::deque<CHARNEWTYPE::Bytes> kept_;        // a deque: the names seen_ points into stay put
    std::unordered_set<std::string_view> seen_;  // the names of kept_
    bool cut_ = false;
};

}  // namespace charfiles
