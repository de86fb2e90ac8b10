/*
 * Converts the character and profile records to and from their fixed-size bytes. The two character
 * formats share one template pair, encodeCharacter and decodeCharacter, which place the fields
 * after STATS by the record's own STATCOUNT; the profile has a separate layout built from the
 * offsets below. Both rest on the same string helpers, which cut a text to its field when writing
 * and limit a length byte to the field when reading.
 */
#include "charfiles/records.h"

#include <algorithm>

namespace charfiles {
namespace {

// Field offsets of the two character records; they differ only in the number of STATS.
constexpr std::size_t NAMEOFFSET = 0;
constexpr std::size_t STATSOFFSET = NAMEOFFSET + 1 + NAMELENGTH;  // 16

constexpr std::size_t POWERSOFFSET = CHAREXTENDEDTYPE::STATCOUNT;  // 20
constexpr std::size_t POWERSIZE = CHAREXTENDEDTYPE::POWERLENGTH + 1;
constexpr std::size_t DISADSOFFSET = POWERSOFFSET + CHAREXTENDEDTYPE::POWERCOUNT * POWERSIZE;
constexpr std::size_t DISADSIZE = CHAREXTENDEDTYPE::DISADLENGTH + 1;
// 20 + 25 * 51 = 1295, and 1295 + 15 * 41 = 1910. A changed count or length fails the build here
// instead of silently shifting the fields of profiles already on disk.
static_assert(DISADSOFFSET == 1295);
static_assert(DISADSOFFSET + CHAREXTENDEDTYPE::DISADCOUNT * DISADSIZE == CHAREXTENDEDTYPE::SIZE);

// A length-prefixed string of at most `max` characters at `at`; the rest of the field is 0.
void putString(std::span<std::uint8_t> bytes, std::size_t at, std::size_t max,
               std::string_view text) {
    // A longer text is cut without notice. The maximums in use are 15, 40 and 50, so the length
    // fits its byte.
    const std::size_t length = std::min(text.size(), max);
    bytes[at] = static_cast<std::uint8_t>(length);
    std::copy_n(text.begin(), length, bytes.begin() + at + 1);
    std::fill_n(bytes.begin() + at + 1 + length, max - length, 0);
}

std::string getString(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t max) {
    // A damaged length byte cannot reach into the next field: 200 in a power's field reads as 50
    // characters.
    const std::size_t length = std::min<std::size_t>(bytes[at], max);
    return std::string(reinterpret_cast<const char*>(bytes.data() + at + 1), length);
}

void putWord(std::span<std::uint8_t> bytes, std::size_t at, std::int16_t value) {
    // Going through the unsigned type keeps the bit pattern of negative values: -1 becomes 0xFFFF,
    // stored as two bytes of 0xFF.
    const auto word = static_cast<std::uint16_t>(value);
    bytes[at] = static_cast<std::uint8_t>(word & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(word >> 8);
}

std::int16_t getWord(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The bytes are joined as an int, so two of 0xFF give 65535, and the cast to 16 bits turns
    // that back into -1.
    return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

// Both character records: NAME, STATS, then FTURN, FSEG, FTYPE and CHARKEY.
template <typename Record>
typename Record::Bytes encodeCharacter(const Record& r) {
    typename Record::Bytes bytes{};
    putString(bytes, NAMEOFFSET, NAMELENGTH, r.NAME);
    std::copy(r.STATS.begin(), r.STATS.end(), bytes.begin() + STATSOFFSET);
    // The tail starts at 16 + 7 = 23 in the new format and 16 + 5 = 21 in the old one, which puts
    // CHARKEY at 26 or 24, the last two bytes of either record.
    std::size_t at = STATSOFFSET + Record::STATCOUNT;
    bytes[at++] = static_cast<std::uint8_t>(r.FTURN);
    bytes[at++] = static_cast<std::uint8_t>(r.FSEG);
    bytes[at++] = r.FTYPE;
    putWord(bytes, at, r.CHARKEY);
    return bytes;
}

// Must read the fields in the order encodeCharacter writes them, since at just steps along the
// tail.
template <typename Record>
Record decodeCharacter(std::span<const std::uint8_t, Record::SIZE> bytes) {
    Record r;
    r.NAME = getString(bytes, NAMEOFFSET, NAMELENGTH);
    std::copy_n(bytes.begin() + STATSOFFSET, Record::STATCOUNT, r.STATS.begin());
    std::size_t at = STATSOFFSET + Record::STATCOUNT;
    r.FTURN = static_cast<std::int8_t>(bytes[at++]);
    r.FSEG = static_cast<std::int8_t>(bytes[at++]);
    r.FTYPE = bytes[at++];
    r.CHARKEY = getWord(bytes, at);
    return r;
}

}  // namespace

CHARNEWTYPE::Bytes CHARNEWTYPE::encode() const { return encodeCharacter(*this); }

CHARNEWTYPE CHARNEWTYPE::decode(std::span<const std::uint8_t, SIZE> bytes) {
    return decodeCharacter<CHARNEWTYPE>(bytes);
}

CHARNEWTYPE toRecord(const tracker::TCHARACTER& character) {
    // CHARNEWTYPE adds no data members to its base, so filling the base part gives the whole
    // record.
    return CHARNEWTYPE{character.RECORDFIELDS()};
}

std::unique_ptr<tracker::TCHARACTER> fromRecord(const CHARNEWTYPE& record, std::string_view path) {
    return tracker::TCHARACTER::fromRecordFields(record, path);
}

CHAROLDTYPE::Bytes CHAROLDTYPE::encode() const { return encodeCharacter(*this); }

CHAROLDTYPE CHAROLDTYPE::decode(std::span<const std::uint8_t, SIZE> bytes) {
    return decodeCharacter<CHAROLDTYPE>(bytes);
}

CHARNEWTYPE headerRecord() {
    CHARNEWTYPE header;
    header.NAME = HEADERNAME;
    header.STATS[0] = 2;
    header.STATS[1] = 0;
    header.CHARKEY = 0;
    return header;
}

void markDeleted(CHARNEWTYPE::Bytes& record) {
    // Only the length byte and one character change: "Bob" becomes 1, '@', 'o', 'b', which reads
    // back as "@" because the length hides the rest.
    record[NAMEOFFSET] = static_cast<std::uint8_t>(DELETEDNAME.size());
    std::copy(DELETEDNAME.begin(), DELETEDNAME.end(), record.begin() + NAMEOFFSET + 1);
}

std::string recordName(std::span<const std::uint8_t> record) {
    static_assert(NAMEOFFSET == 0 && STATSOFFSET == 1 + NAMELENGTH, "recordNameView reads NAME at the start");
    // Copies the name out, so the result outlives the record's bytes. A record shorter than 16
    // bytes gives an empty name.
    return std::string(recordNameView(record));
}


CHAREXTENDEDTYPE::Bytes CHAREXTENDEDTYPE::encode() const {
    Bytes bytes{};
    std::copy(STATS.begin(), STATS.end(), bytes.begin());
    // Entries sit at a fixed stride whatever their text length: POWERS[0] at 20, POWERS[1] at 71.
    for (std::size_t i = 0; i < POWERCOUNT; ++i)
        putString(bytes, POWERSOFFSET + i * POWERSIZE, POWERLENGTH, POWERS[i]);
    for (std::size_t i = 0; i < DISADCOUNT; ++i)
        putString(bytes, DISADSOFFSET + i * DISADSIZE, DISADLENGTH, DISADS[i]);
    return bytes;
}

CHAREXTENDEDTYPE CHAREXTENDEDTYPE::decode(std::span<const std::uint8_t, SIZE> bytes) {
    CHAREXTENDEDTYPE r;
    std::copy_n(bytes.begin(), STATCOUNT, r.STATS.begin());
    for (std::size_t i = 0; i < POWERCOUNT; ++i)
        r.POWERS[i] = getString(bytes, POWERSOFFSET + i * POWERSIZE, POWERLENGTH);
    for (std::size_t i = 0; i < DISADCOUNT; ++i)
        r.DISADS[i] = getString(bytes, DISADSOFFSET + i * DISADSIZE, DISADLENGTH);
    return r;
}

}  // namespace charfiles
