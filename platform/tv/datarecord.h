#pragma once
// The data record a modal dialog is loaded from and read back into: one field per
// data-carrying control, in the order the controls were inserted. Each control reads
// and writes the field at the running position and steps past it.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace tv {

// A list box's record: its items and the index of the focused one.
struct TListBoxData {
    std::vector<std::string> items;
    std::int32_t selection = 0;
    friend bool operator==(const TListBoxData&, const TListBoxData&) = default;
};

// Texts (input lines), 16-bit values (check box bits, radio button index), 32-bit
// values (multi-state check boxes) and list boxes.
using TDataField = std::variant<std::string, std::uint16_t, std::uint32_t, TListBoxData>;
using TDataRecord = std::vector<TDataField>;

// The field at pos as a T, stepping pos past it. Throws std::invalid_argument when the
// record is too short or the field holds another type: the dialog and its record do not
// match, which is a fault of the caller, never of the user's input.
template <class T>
const T& readField(const TDataRecord& rec, std::size_t& pos) {
    if (pos >= rec.size())
        throw std::invalid_argument("data record: no field " + std::to_string(pos));
    const T* value = std::get_if<T>(&rec[pos]);
    if (value == nullptr)
        throw std::invalid_argument("data record: field " + std::to_string(pos) +
                                    " has another type");
    ++pos;
    return *value;
}

// Stores value as the field at pos (growing the record when needed), stepping pos past it.
template <class T>
void writeField(TDataRecord& rec, std::size_t& pos, T value) {
    if (pos >= rec.size()) rec.resize(pos + 1);
    rec[pos] = TDataField(std::move(value));
    ++pos;
}

}  // namespace tv
