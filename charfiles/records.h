#pragma once
// Byte layouts of the three fixed-size records the character files are made of:
// CHARNEWTYPE (28 bytes, one per character in a ".CHR" file), CHAROLDTYPE (26 bytes, the
// obsolete format the converter reads) and CHAREXTENDEDTYPE (1910 bytes, one extended
// profile in a ".EXT" file). Multi-byte integers are little-endian; strings are stored as
// a length byte followed by their declared maximum of character positions, and bytes
// beyond the length carry no meaning (we write them as 0 and ignore them on reading).
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "tracker/character.h"

namespace charfiles {

inline constexpr std::size_t NAMELENGTH = tracker::CharRecordFields::NAMELENGTH;  // 15

// CHARKEY of a character without an extended profile.
inline constexpr std::int16_t NOPROFILE = -1;

// The name of the header record 0 (15 spaces) and of a deleted slot.
inline constexpr std::string_view HEADERNAME = "               ";
inline constexpr std::string_view DELETEDNAME = "@";

inline bool isHeaderName(std::string_view name) { return name == HEADERNAME; }
inline bool isDeletedName(std::string_view name) { return name == DELETEDNAME; }

// One record of a version 2.0 character file. The fields are the ones a character maps
// to (TCHARACTER::RECORDFIELDS and fromRecordFields); this adds their byte layout:
// NAME at 0 (length byte + 15), STATS 1..7 at 16, FTURN 23, FSEG 24, FTYPE 25, CHARKEY 26.
struct CHARNEWTYPE : tracker::CharRecordFields {
    static constexpr std::size_t SIZE = 28;
    static constexpr std::size_t STATCOUNT = 7;
    using Bytes = std::array<std::uint8_t, SIZE>;

    Bytes encode() const;
    // A length byte above NAMELENGTH (a damaged file) is read as NAMELENGTH.
    static CHARNEWTYPE decode(std::span<const std::uint8_t, SIZE> bytes);

    friend bool operator==(const CHARNEWTYPE&, const CHARNEWTYPE&) = default;
};

// The record of a character, and a new character read from a record of the file `path`.
CHARNEWTYPE toRecord(const tracker::TCHARACTER& character);
std::unique_ptr<tracker::TCHARACTER> fromRecord(const CHARNEWTYPE& record, std::string_view path);

// Record 0 of every version 2.0 file: NAME of 15 spaces, STATS 1 = 2, STATS 2 = 0
// (the format version), every other byte 0.
CHARNEWTYPE headerRecord();

// Turns a stored record into a deleted slot in place: only NAME becomes "@"; every
// other byte keeps what the record held.
void markDeleted(CHARNEWTYPE::Bytes& record);

// Reads just the name of a stored record (the scans by name need nothing else).
std::string recordName(std::span<const std::uint8_t> record);
// The same name as a view of the record's own bytes, for the readers that go through
// every record of a file (inline: they call it for every record and every comparison).
inline std::string_view recordNameView(std::span<const std::uint8_t> record) {
    if (record.size() < 1 + NAMELENGTH) return {};
    const std::size_t length = record[0] < NAMELENGTH ? record[0] : NAMELENGTH;
    return {reinterpret_cast<const char*>(record.data()) + 1, length};
}

// One record of the obsolete character file format.
struct CHAROLDTYPE {
    static constexpr std::size_t SIZE = 26;
    static constexpr std::size_t STATCOUNT = 5;
    using Bytes = std::array<std::uint8_t, SIZE>;
    static constexpr std::int16_t NOPROFILE = 255;  // CHARKEY of a character without profile

    std::string NAME;
    std::array<std::uint8_t, STATCOUNT> STATS{};  // DEX, SPD, OCV, DCV, ECV
    std::int8_t FTURN = 0;
    std::int8_t FSEG = 0;
    std::uint8_t FTYPE = 0;
    std::int16_t CHARKEY = NOPROFILE;

    Bytes encode() const;
    static CHAROLDTYPE decode(std::span<const std::uint8_t, SIZE> bytes);

    friend bool operator==(const CHAROLDTYPE&, const CHAROLDTYPE&) = default;
};

// One extended profile: twenty numbers, twenty-five powers, fifteen disadvantages.
struct CHAREXTENDEDTYPE {
    static constexpr std::size_t SIZE = 1910;
    static constexpr std::size_t STATCOUNT = 20;
    static constexpr std::size_t POWERCOUNT = 25;
    static constexpr std::size_t POWERLENGTH = 50;
    static constexpr std::size_t DISADCOUNT = 15;
    static constexpr std::size_t DISADLENGTH = 40;
    using Bytes = std::array<std::uint8_t, SIZE>;

    // STATS[0..19] are STATS 1..20: STR DEX CON BODY INT EGO PRE COM SPD REC END STUN,
    // PD rPD ED rED, then the PER, DEX, INT and EGO rolls.
    std::array<std::uint8_t, STATCOUNT> STATS{};
    std::array<std::string, POWERCOUNT> POWERS;  // LINE2 entries, at most 50 characters
    std::array<std::string, DISADCOUNT> DISADS;  // LINE1 entries, at most 40 characters

    Bytes encode() const;
    static CHAREXTENDEDTYPE decode(std::span<const std::uint8_t, SIZE> bytes);

    friend bool operator==(const CHAREXTENDEDTYPE&, const CHAREXTENDEDTYPE&) = default;
};

}  // namespace charfiles
