#pragma once
// Character files built byte by byte from the 28-byte record layout, for the tests of
// everything that reads or writes them.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace testing_support {

using Bytes = std::vector<unsigned char>;

// One record: NAME (a length byte and 15 positions) at 0..15, STATS 1..7 at 16..22,
// FTURN, FSEG and FTYPE 0 at 23..25, CHARKEY little-endian at 26..27. A name of more
// than 15 characters is cut, so that it never runs into STATS.
inline Bytes charRecord(const std::string& name, std::array<unsigned char, 7> stats = {},
                        int key = -1) {
    Bytes r(28, 0);
    const std::size_t length = std::min<std::size_t>(name.size(), 15);
    r[0] = static_cast<unsigned char>(length);
    std::copy(name.begin(), name.begin() + static_cast<long>(length), r.begin() + 1);
    std::copy(stats.begin(), stats.end(), r.begin() + 16);
    r[26] = static_cast<unsigned char>(key & 0xFF);
    r[27] = static_cast<unsigned char>((key >> 8) & 0xFF);
    return r;
}

// The record that opens every character file: a name of 15 blanks, the first STATS byte
// 2, everything else 0.
inline Bytes charFileHeader() { return charRecord(std::string(15, ' '), {2}, 0); }

// Records (or any byte strings) one after another.
inline Bytes joinRecords(std::initializer_list<Bytes> records) {
    Bytes all;
    for (const auto& r : records) all.insert(all.end(), r.begin(), r.end());
    return all;
}

// Bytes as the contents of a file given as a string.
inline std::string asText(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace testing_support
