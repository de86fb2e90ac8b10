#pragma once
// Files for the converter's tests, built byte by byte from the record layouts: the
// obsolete 26-byte record, the 28-byte record with its header, and 1910-byte profiles
// that each carry their own number (junk past the string lengths included, so a copy
// that is not byte-exact shows).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "support/char_record.h"

namespace migrate_fixtures {

using testing_support::Bytes;

inline void putName(Bytes& r, const std::string& name) {
    r[0] = static_cast<unsigned char>(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) r[1 + i] = static_cast<unsigned char>(name[i]);
}

inline void putKey(Bytes& r, std::size_t at, int key) {
    r[at] = static_cast<unsigned char>(key & 0xFF);
    r[at + 1] = static_cast<unsigned char>((key >> 8) & 0xFF);
}

// NAME 0..15, STATS 1..5 at 16..20, FTURN FSEG FTYPE 21..23, CHARKEY 24..25.
inline Bytes oldRecord(const std::string& name, unsigned char dex, int key) {
    Bytes r(26, 0);
    putName(r, name);
    const unsigned char stats[] = {dex, 4, 6, 5, 3};
    std::copy(std::begin(stats), std::end(stats), r.begin() + 16);
    r[21] = 0xF3;  // FTURN, FSEG and FTYPE are not carried over
    r[22] = 7;
    r[23] = 'x';
    putKey(r, 24, key);
    return r;
}

// The character as converted: STATS 1..5 as above, STUN and END 0, FTURN FSEG FTYPE 0.
inline Bytes newRecord(const std::string& name, unsigned char dex, int key) {
    return testing_support::charRecord(name, {dex, 4, 6, 5, 3, 0, 0}, key);
}

inline Bytes newHeader() { return testing_support::charFileHeader(); }

// Profile n: STATS all n, every power and disadvantage "P<n>", bytes past them 0xA0 + n.
inline Bytes profile(int n) {
    Bytes r(1910, static_cast<unsigned char>(0xA0 + n));
    for (int i = 0; i < 20; ++i) r[i] = static_cast<unsigned char>(n);
    const std::string text = "P" + std::to_string(n);
    auto put = [&](std::size_t at) {
        r[at] = static_cast<unsigned char>(text.size());
        std::copy(text.begin(), text.end(), r.begin() + static_cast<long>(at) + 1);
    };
    for (int i = 0; i < 25; ++i) put(20 + 51 * i);
    for (int i = 0; i < 15; ++i) put(1295 + 41 * i);
    return r;
}

// Records and profiles one after another.
inline Bytes join(std::initializer_list<Bytes> parts) { return testing_support::joinRecords(parts); }

// Profiles 0..count-1.
inline Bytes profiles(int count) {
    Bytes all;
    for (int n = 0; n < count; ++n) {
        const Bytes p = profile(n);
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// Every file in dir with its bytes (a link by its target's bytes under its own name); a
// directory is listed as its name followed by '/', without bytes.
using Files = std::map<std::string, Bytes>;

inline Files filesIn(const std::string& dir) {
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_directory()) {
            files[entry.path().filename().string() + "/"] = {};
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files[entry.path().filename().string()] =
            Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

inline void writeFiles(const std::string& dir, const Files& files) {
    for (const auto& [name, bytes] : files) {
        std::ofstream out(dir + "/" + name, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
}

}  // namespace migrate_fixtures
