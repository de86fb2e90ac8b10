#include "migrate/transfer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <boost/sort/pdqsort/pdqsort.hpp>

#include "charfiles/namekey.h"
#include "migrate/blockio.h"
#include "platform/dos/names.h"
#include "platform/dos/recordblocks.h"

namespace migrate {
namespace {

using charfiles::CHARNEWTYPE;
using charfiles::CHAROLDTYPE;
using charfiles::NameKey;

void check(const dos::IoError& error) {
    if (error) throw TransferFailure(error.message);
}

// A character as the converter holds it: what the new record takes from the old one,
// and where in the old file it was read (of several with one name the first survives).
// The whole file's characters are held at 32 bytes each, so the file is read once.
struct OLDCHARACTER {
    NameKey NAME;
    std::uint32_t RECORD = 0;
    std::int16_t CHARKEY = CHAROLDTYPE::NOPROFILE;
    std::array<std::uint8_t, CHAROLDTYPE::STATCOUNT> STATS{};  // DEX, SPD, OCV, DCV, ECV
};
static_assert(sizeof(OLDCHARACTER) == 32, "the memory a conversion may take is counted in these");

// Where CHAROLDTYPE keeps STATS and CHARKEY, read in place for every record of a file
// (decoding whole records would build a string per record).
constexpr std::size_t OLDSTATSAT = 1 + charfiles::NAMELENGTH;
constexpr std::size_t OLDCHARKEYAT = CHAROLDTYPE::SIZE - 2;

// The characters of the records after the first, in file order.
std::vector<OLDCHARACTER> readOldCharacters(dos::RecordFile& in) {
    const auto count = in.recordCount();
    check(count.error);
    std::vector<OLDCHARACTER> characters;
    characters.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count.value - 1, 0)));
    check(dos::forEachRecord(in, 1, [&](std::span<const std::uint8_t> record) {
        OLDCHARACTER& c = characters.emplace_back();
        c.NAME = NameKey(charfiles::recordNameView(record));
        c.RECORD = static_cast<std::uint32_t>(characters.size());
        std::copy_n(record.begin() + OLDSTATSAT, c.STATS.size(), c.STATS.begin());
        c.CHARKEY = static_cast<std::int16_t>(record[OLDCHARKEYAT] | record[OLDCHARKEYAT + 1] << 8);
        return true;  // read on to the end
    }));
    return characters;
}

// Name order with the first record of each name kept, as inserting the records one by
// one into a list that refuses equal names gives; sorted once, in O(n log n). Random
// names make a comparison's outcome unpredictable, and the branchless pattern-defeating
// quicksort partitions without branching on it (a tenth less time than std::sort here).
void orderByName(std::vector<OLDCHARACTER>& characters) {
    const auto before = [](const OLDCHARACTER& a, const OLDCHARACTER& b) {
        return a.NAME != b.NAME ? a.NAME < b.NAME : a.RECORD < b.RECORD;
    };
    const auto same = [](const OLDCHARACTER& a, const OLDCHARACTER& b) { return a.NAME == b.NAME; };
    boost::sort::pdqsort_branchless(characters.begin(), characters.end(), before);
    characters.erase(std::unique(characters.begin(), characters.end(), same), characters.end());
}

// CONVERT: the new record of a character, STUN and END 0, with its new profile number.
CHARNEWTYPE::Bytes CONVERT(const OLDCHARACTER& character, std::int16_t charKey) {
    CHARNEWTYPE record;
    record.NAME = character.NAME.text();
    std::copy(character.STATS.begin(), character.STATS.end(), record.STATS.begin());
    record.CHARKEY = charKey;
    return record.encode();
}

// The character's new CHARKEY: its profile copied to the end of OUTEXT, or -1.
std::int16_t copyProfile(MIGRATORSTATE& s, BlockWriter& outExt, const OLDCHARACTER& character,
                         std::ostream& out) {
    if (character.CHARKEY == CHAROLDTYPE::NOPROFILE || !s.ISEXTOPEN) return charfiles::NOPROFILE;
    // Read straight into the new file's block; the room of a failed read is not kept.
    if (s.INEXT.seek(character.CHARKEY) || s.INEXT.read(outExt.room())) {
        out << PROFILEERROR << dos::printableText(character.NAME.text()) << '\n';
        return charfiles::NOPROFILE;
    }
    // CHARKEY is 16 bits: a profile it could not number would be lost to its character.
    if (outExt.position() > std::numeric_limits<std::int16_t>::max())
        throw TransferFailure("more extended profiles than a character file can number (32768)");
    check(outExt.keep());
    return static_cast<std::int16_t>(outExt.position() - 1);
}

}  // namespace

void transferCharacters(MIGRATORSTATE& s, std::ostream& out) {
    auto characters = readOldCharacters(s.INFILE);
    orderByName(characters);
    BlockWriter outFile(s.OUTFILE), outExt(s.OUTEXT);
    check(outFile.append(charfiles::headerRecord().encode()));
    for (const OLDCHARACTER& character : characters)
        check(outFile.append(CONVERT(character, copyProfile(s, outExt, character, out))));
    check(outFile.flush());
    check(outExt.flush());
}

}  // namespace migrate
