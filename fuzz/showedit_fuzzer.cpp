// Extended profiles as Show ("Extended...") and Edit ("Edit Ext...") find and use them:
// a character of any name and CHARKEY whose ".EXT" has any content. Promises: the
// lookup says found exactly when the key names a whole record, and then gives that
// record; the text and graphic screens draw it; the Edit dialog's texts give the same
// profile back (powers 21..25 aside, which it has no lines for); storing the edited
// profile writes that one record (or a new one at the end), changes no other, and puts
// the record's number into the character's record in its character file.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "charfiles/charfile.h"
#include "charfiles/profiles.h"
#include "charfiles/profiletext.h"
#include "charfiles/records.h"
#include "charfiles/scrpak.h"
#include "charfiles/ui/profilegraphic.h"
#include "fuzz/support/harness.h"
#include "platform/bgi/graph.h"
#include "platform/bgi/strokefont.h"
#include "tracker/rosters.h"

namespace {

using charfiles::CHAREXTENDEDTYPE;
using fuzzing::Bytes;

// Counts the pages shown; the cells themselves are the screen's business.
class CountingScreen final : public charfiles::TTEXTSCREEN {
public:
    void put(int, int, std::uint8_t, std::uint8_t) override {}
    void waitKey() override { ++pages; }
    int pages = 0;
};

bgi::TGraph& graph() {
    static bgi::TGraph g(640, 350, bgi::TStrokeFont::load("rowmant"), bgi::TStrokeFont::load("rowmans"));
    return g;
}

void checkStore(tracker::TCHARACTER& character, const CHAREXTENDEDTYPE& edited, const Bytes& ext,
                const std::string& extPath) {
    const std::int16_t before = character.CHARKEY;
    const auto records = static_cast<std::int16_t>(ext.size() / CHAREXTENDEDTYPE::SIZE);
    charfiles::CharFile none;
    FUZZ_CHECK(charfiles::STOREPROFILE(character, edited, none) == charfiles::StoreOutcome::stored);
    FUZZ_CHECK(character.CHARKEY == (before == charfiles::NOPROFILE ? records : before));
    const Bytes after = *fuzzing::readFile(extPath);
    FUZZ_CHECK(fuzzing::withoutRecord(after, CHAREXTENDEDTYPE::SIZE, character.CHARKEY) ==
               fuzzing::withoutRecord(ext, CHAREXTENDEDTYPE::SIZE, character.CHARKEY));
    const auto again = charfiles::READPROFILE(character);
    FUZZ_CHECK(again.status == charfiles::ProfileStatus::found && again.profile == edited);

    tracker::TCHARLIST roster(10, 10);
    charfiles::CharFile chr;
    FUZZ_CHECK(chr.read(character.FILENAME, roster) == charfiles::ReadResult::opened);
    FUZZ_CHECK(roster.getCount() == 1 && roster.at(0)->CHARKEY == character.CHARKEY);
    chr.close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir dir;
    dir.clear();
    fuzzing::InputParts input({data, size});
    const std::uint8_t low = input.byte();
    const auto key = static_cast<std::int16_t>(low | input.byte() << 8);
    const Bytes nameBytes = input.sized();
    const Bytes ext = input.rest();

    const std::string chrPath = dir.file("FUZZ.CHR"), extPath = dir.file("FUZZ.EXT");
    tracker::TCHARACTER character(std::string(nameBytes.begin(), nameBytes.end()).substr(0, 15), "18", "5", "6",
                                  "6", "3", "30", "40", key, '\0', chrPath);
    if (charfiles::isDeletedName(character.NAME) || charfiles::isHeaderName(character.NAME)) return 0;
    Bytes chr;
    for (const auto& record : {charfiles::headerRecord(), charfiles::toRecord(character)}) {
        const auto bytes = record.encode();
        chr.insert(chr.end(), bytes.begin(), bytes.end());
    }
    fuzzing::writeFile(chrPath, chr);
    fuzzing::writeFile(extPath, ext);

    const auto records = static_cast<std::int64_t>(ext.size() / CHAREXTENDEDTYPE::SIZE);
    const auto lookup = charfiles::READPROFILE(character);
    FUZZ_CHECK(fuzzing::readFile(extPath) == ext);
    if (key == charfiles::NOPROFILE) {
        FUZZ_CHECK(lookup.status == charfiles::ProfileStatus::noProfile && lookup.profile == CHAREXTENDEDTYPE{});
    } else if (key < 0 || key >= records) {
        FUZZ_CHECK(lookup.status == charfiles::ProfileStatus::corrupted);
        return 0;
    } else {
        FUZZ_CHECK(lookup.status == charfiles::ProfileStatus::found);
        const auto at = ext.begin() + static_cast<long>(key) * static_cast<long>(CHAREXTENDEDTYPE::SIZE);
        CHAREXTENDEDTYPE::Bytes record;
        std::copy_n(at, CHAREXTENDEDTYPE::SIZE, record.begin());
        FUZZ_CHECK(lookup.profile == CHAREXTENDEDTYPE::decode(record));
    }

    CountingScreen screen;
    charfiles::SHOWTEXTPROFILE(screen, lookup.profile, character.NAME);
    FUZZ_CHECK(screen.pages == 3);
    charfiles::DRAWGRAPHICPROFILE(graph(), lookup.profile, character.NAME);

    const charfiles::PROFILEDATA texts = charfiles::toProfileData(lookup.profile);
    for (const auto& number : texts.STATS) FUZZ_CHECK(number.size() == charfiles::PROFILEDATA::NUMBERMAX);
    CHAREXTENDEDTYPE edited = charfiles::fromProfileData(texts);
    CHAREXTENDEDTYPE expected = lookup.profile;
    std::fill(expected.POWERS.begin() + charfiles::PROFILEDATA::EDITEDPOWERS, expected.POWERS.end(), std::string());
    FUZZ_CHECK(edited == expected);
    checkStore(character, edited, ext, extPath);
    return 0;
}
