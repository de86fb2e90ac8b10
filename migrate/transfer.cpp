#include "migrate/transfer.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <vector>

#include "migrate/blockio.h"
#include "platform/dos/names.h"
#include "platform/dos/recordblocks.h"

namespace migrate {
namespace {

using charfiles::CHAREXTENDEDTYPE;
using charfiles::CHARNEWTYPE;
using charfiles::CHAROLDTYPE;

void check(const dos::IoError& error) {
    if (error) throw TransferFailure(error.message);
}

// An old record as read in its block: sorting needs its name, converting the rest. The
// whole file's records are held (26 bytes each), so the file is read once, in blocks.
struct OldRecord {
    CHAROLDTYPE::Bytes bytes{};

    std::string_view name() const { return charfiles::recordNameView(bytes); }
};

// The records after the first, in file order.
std::vector<OldRecord> readOldRecords(dos::RecordFile& in) {
    const auto count = in.recordCount();
    check(count.error);
    std::vector<OldRecord> records;
    records.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count.value - 1, 0)));
    check(dos::forEachRecord(in, 1, [&](std::span<const std::uint8_t> record) {
        OldRecord& r = records.emplace_back();
        std::copy_n(record.begin(), r.bytes.size(), r.bytes.begin());
        return true;
    }));
    return records;
}

// Name order with the first record of each name kept, as inserting the records one by
// one into CHARS gives. Sorting first keeps that O(n log n): CHARS then only ever grows
// at its end.
void orderByName(std::vector<OldRecord>& records) {
    // compareNames' order (bytes as unsigned, a prefix first) is string_view's own, which
    // compares in place without a call per comparison.
    const auto before = [](const OldRecord& a, const OldRecord& b) { return a.name() < b.name(); };
    const auto same = [](const OldRecord& a, const OldRecord& b) { return a.name() == b.name(); };
    std::stable_sort(records.begin(), records.end(), before);
    records.erase(std::unique(records.begin(), records.end(), same), records.end());
}

std::unique_ptr<tracker::TCHARACTER> makeCharacter(const CHAROLDTYPE& r) {
    const auto text = [](std::uint8_t value) { return std::to_string(value); };
    return std::make_unique<tracker::TCHARACTER>(r.NAME, text(r.STATS[0]), text(r.STATS[1]),
                                                 text(r.STATS[2]), text(r.STATS[3]), text(r.STATS[4]),
                                                 "0", "0", r.CHARKEY, '\0', "");
}

// The character's new CHARKEY: its profile copied to the end of OUTEXT, or -1.
std::int16_t copyProfile(MIGRATORSTATE& s, BlockWriter& outExt, const tracker::TCHARACTER& character,
                         std::ostream& out) {
    if (character.CHARKEY == CHAROLDTYPE::NOPROFILE || !s.ISEXTOPEN) return charfiles::NOPROFILE;
    CHAREXTENDEDTYPE::Bytes profile;
    if (s.INEXT.seek(character.CHARKEY) || s.INEXT.read(profile)) {
        out << PROFILEERROR << dos::printableText(character.NAME) << '\n';
        return charfiles::NOPROFILE;
    }
    // CHARKEY is 16 bits: a profile it could not number would be lost to its character.
    if (outExt.position() > std::numeric_limits<std::int16_t>::max())
        throw TransferFailure("more extended profiles than a character file can number (32768)");
    check(outExt.append(profile));
    return static_cast<std::int16_t>(outExt.position() - 1);
}

}  // namespace

CHARNEWTYPE CONVERT(const tracker::TCHARACTER& character) { return charfiles::toRecord(character); }

void transferCharacters(MIGRATORSTATE& s, std::ostream& out) {
    auto records = readOldRecords(s.INFILE);
    orderByName(records);
    BlockWriter outFile(s.OUTFILE), outExt(s.OUTEXT);
    check(outFile.append(charfiles::headerRecord().encode()));

    // CHARS holds at most MAXCOLLECTIONSIZE characters, and a file may have more, so the
    // ordered characters pass through it in batches that fit.
    constexpr std::size_t BATCH = objects::TCollection::MAXCOLLECTIONSIZE;
    for (std::size_t first = 0; first < records.size(); first += BATCH) {
        const std::size_t last = std::min(records.size(), first + BATCH);
        s.CHARS.growFor(static_cast<int>(last - first));
        for (std::size_t i = first; i < last; ++i)
            s.CHARS.insertLast(makeCharacter(CHAROLDTYPE::decode(records[i].bytes))).reset();
        s.CHARS.forEach([&](const tracker::TCHARACTER& character) {
            CHARNEWTYPE record = CONVERT(character);
            record.CHARKEY = copyProfile(s, outExt, character, out);
            check(outFile.append(record.encode()));
        });
        s.CHARS.freeAll();
    }
    check(outFile.flush());
    check(outExt.flush());
}

}  // namespace migrate
