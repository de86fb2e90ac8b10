#pragma once
// Which records of a character file the roster lists, worked out in one pass over the
// file: the first record of each name, in file order, until as many names as the roster
// can hold have been seen; then in name order. It gives the same roster as inserting the
// records one at a time into the sorted roster, without building a character for a record
// that is dropped and without a sorted insertion per record. The characters are then made
// in name order, the roster's: going through the roster goes through memory in order.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "charfiles/namekey.h"
#include "charfiles/records.h"

namespace charfiles {

class ListedRecords {
public:
    // `room`: how many characters the roster can hold; `records`: how many records the
    // file holds (what to make room for at once; more may come).
    ListedRecords(int room, std::int64_t records);

    // What became of a record handed to take.
    enum class Taken {
        listed,   // it is listed (and kept)
        dropped,  // a deleted slot, or a name already listed
        full,     // the roster is full and the name left out: no later record can change the list
    };
    // The next record of the file; once it has said full, every record is.
    Taken take(std::span<const std::uint8_t, CHARNEWTYPE::SIZE> record);

    // True when a name had no room.
    bool cut() const { return cut_; }
    // How many records are listed.
    int count() const { return static_cast<int>(listed_.size()); }

    // Hands the listed records to `list` in name order, once.
    template <class List>
    void inNameOrder(List&& list) {
        sortByName();
        for (const Listed& listed : listed_)
            list(std::span<const std::uint8_t, CHARNEWTYPE::SIZE>(kept_[listed.place]));
        listed_ = {};
        kept_ = {};
    }

private:
    // A listed record's name and its place in kept_.
    struct Listed {
        NameKey name;
        std::uint32_t place = 0;
    };

    // The slot of seen_ that holds `name`, or the free slot where it would go.
    std::size_t slotOf(const NameKey& name) const;
    void growSeen();
    void sortByName();

    std::size_t room_;
    std::vector<Listed> listed_;            // in file order until sorted
    std::vector<CHARNEWTYPE::Bytes> kept_;  // the listed records, in file order
    // An open-addressing set of the listed names: 1 + a place in listed_, 0 for a free slot.
    // Its size is a power of two, at least twice the names it holds.
    std::vector<std::uint32_t> seen_;
    bool cut_ = false;
};

}  // namespace charfiles
