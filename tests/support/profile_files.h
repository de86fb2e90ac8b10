#pragma once
// A character file and its ".EXT" in a scratch directory, written from the record
// layouts, for the extended profile tests.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "charfiles/records.h"
#include "support/char_record.h"
#include "support/scratch_dir.h"
#include "tracker/character.h"

namespace testing_support {

// A profile whose STATS are i+1 for STATS i and whose texts name their place.
inline charfiles::CHAREXTENDEDTYPE numberedProfile(int tag) {
    charfiles::CHAREXTENDEDTYPE p;
    for (std::size_t i = 0; i < p.STATS.size(); ++i) p.STATS[i] = static_cast<std::uint8_t>(tag + i + 1);
    for (std::size_t i = 0; i < p.POWERS.size(); ++i) p.POWERS[i] = "Power " + std::to_string(i + 1);
    for (std::size_t i = 0; i < p.DISADS.size(); ++i) p.DISADS[i] = "Disad " + std::to_string(i + 1);
    return p;
}

inline Bytes extImage(const std::vector<charfiles::CHAREXTENDEDTYPE>& profiles) {
    Bytes all;
    for (const auto& p : profiles) {
        const auto bytes = p.encode();
        all.insert(all.end(), bytes.begin(), bytes.end());
    }
    return all;
}

// A character file of the header and one record per (name, CHARKEY).
inline Bytes charImage(const std::vector<std::pair<std::string, std::int16_t>>& characters) {
    Bytes all = charFileHeader();
    for (const auto& [name, key] : characters) {
        const Bytes r = charRecord(name, {18, 5, 6, 6, 3, 30, 25}, key);
        all.insert(all.end(), r.begin(), r.end());
    }
    return all;
}

// The CHARKEY stored in record `record` of a character file image.
inline std::int16_t storedKey(const Bytes& file, std::size_t record) {
    const std::size_t at = record * charfiles::CHARNEWTYPE::SIZE + 26;
    return static_cast<std::int16_t>(file.at(at) | file.at(at + 1) << 8);
}

// The character of a file record, as it is in combat.
inline std::unique_ptr<tracker::TCHARACTER> combatant(const ScratchDir& dir, const std::string& file,
                                                      const std::string& name, std::int16_t key) {
    return std::make_unique<tracker::TCHARACTER>(name, "18", "5", "6", "6", "3", "30", "25", key, '\0',
                                                 dir.file(file));
}

}  // namespace testing_support
