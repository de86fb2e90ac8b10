// The converter run on an obsolete character file and profile file of any content, in
// place or under a new name, the user answering the one question yes or no. Promises:
// it never throws and ends with 0 or 1; it writes no file but its outputs and
// temporaries; the old files stay as they were unless an in-place conversion succeeded;
// a converted file reads back in the tracker as a version 2.0 file holding the first
// character of each old name, each with the very profile bytes it had.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "charfiles/charfile.h"
#include "charfiles/records.h"
#include "fuzz/support/harness.h"
#include "migrate/migrator.h"
#include "tracker/rosters.h"

namespace {

using charfiles::CHAREXTENDEDTYPE;
using charfiles::CHAROLDTYPE;
using fuzzing::Bytes;

enum : std::uint8_t { inPlace = 1, extPresent = 2, answerYes = 4 };

// The first record of each name after the first record, with its CHARKEY, in the name
// order of the converted file. A name "@" is converted too, and reads back as a
// deleted slot.
std::vector<std::pair<std::string, std::int16_t>> oldCharacters(const Bytes& chr) {
    std::map<std::string, std::int16_t> first;
    for (std::size_t at = CHAROLDTYPE::SIZE; at + CHAROLDTYPE::SIZE <= chr.size(); at += CHAROLDTYPE::SIZE) {
        const auto r = CHAROLDTYPE::decode(std::span<const std::uint8_t, CHAROLDTYPE::SIZE>(chr.data() + at, CHAROLDTYPE::SIZE));
        first.try_emplace(r.NAME, r.CHARKEY);
    }
    std::vector<std::pair<std::string, std::int16_t>> ordered(first.begin(), first.end());
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return tracker::compareNames(a.first, b.first) < 0; });
    return ordered;
}

Bytes profileAt(const Bytes& ext, std::int64_t n) {
    const auto from = static_cast<std::size_t>(n) * CHAREXTENDEDTYPE::SIZE;
    return Bytes(ext.begin() + static_cast<long>(from), ext.begin() + static_cast<long>(from + CHAREXTENDEDTYPE::SIZE));
}

void checkConverted(const std::string& chrPath, const std::string& extPath, const Bytes& oldChr, const Bytes& oldExt,
                    bool hadExt) {
    tracker::TCHARLIST roster(100, 20);
    charfiles::CharFile chr;
    FUZZ_CHECK(chr.read(chrPath, roster) == charfiles::ReadResult::opened);
    const auto old = oldCharacters(oldChr);
    FUZZ_CHECK(chr.characterCount() == static_cast<std::int64_t>(old.size()));
    chr.close();
    const bool hasDeletedName = std::any_of(old.begin(), old.end(), [](const auto& c) { return charfiles::isDeletedName(c.first); });
    FUZZ_CHECK(static_cast<std::size_t>(roster.getCount()) == old.size() - (hasDeletedName ? 1 : 0));

    const auto newExt = fuzzing::readFile(extPath);
    FUZZ_CHECK(newExt && newExt->size() % CHAREXTENDEDTYPE::SIZE == 0);
    const auto profiles = static_cast<std::int64_t>(newExt->size() / CHAREXTENDEDTYPE::SIZE);
    const auto oldProfiles = static_cast<std::int64_t>(oldExt.size() / CHAREXTENDEDTYPE::SIZE);
    std::int64_t numbered = 0;  // profile numbers run 0, 1, 2, ... in name order
    for (const auto& [name, oldKey] : old) {
        const bool keeps = hadExt && oldKey != CHAROLDTYPE::NOPROFILE && oldKey >= 0 && oldKey < oldProfiles;
        const std::int64_t key = keeps ? numbered++ : charfiles::NOPROFILE;
        if (charfiles::isDeletedName(name)) continue;
        int at = 0;
        const tracker::TCHARACTER probe(name, "", "", "", "", "", "", "", -1, '\0', "");
        FUZZ_CHECK(roster.search(probe, at));
        FUZZ_CHECK(roster.at(at)->CHARKEY == key);
        if (keeps) FUZZ_CHECK(profileAt(*newExt, key) == profileAt(oldExt, oldKey));
    }
    FUZZ_CHECK(numbered == profiles);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir dir;
    dir.clear();
    fuzzing::InputParts input({data, size});
    const std::uint8_t flags = input.byte();
    const Bytes oldChr = input.sized();
    const Bytes oldExt = input.rest();
    fuzzing::writeFile(dir.file("OLD.CHR"), oldChr);
    if (flags & extPresent) fuzzing::writeFile(dir.file("OLD.EXT"), oldExt);

    std::vector<std::string> args = {dir.file("OLD.CHR")};
    if (!(flags & inPlace)) args.push_back(dir.file("NEW.CHR"));
    std::ostringstream out, err;
    bool asked = false;
    migrate::Console console{out, err, [&] {
        if (asked) return migrate::NOKEY;
        asked = true;
        return (flags & answerYes) ? int('Y') : int('n');
    }};
    const int code = migrate::runMigrator(args, console);
    FUZZ_CHECK(code == migrate::EXITCONVERTED || code == migrate::EXITSTOPPED);

    const std::set<std::string> allowed = {"OLD.CHR", "OLD.EXT", "NEW.CHR", "NEW.EXT", "VORNCHR.TMP", "VORNEXT.TMP"};
    for (const auto& name : dir.names()) FUZZ_CHECK(allowed.count(name));

    const bool replaced = (flags & inPlace) && code == migrate::EXITCONVERTED;
    if (!replaced) {
        FUZZ_CHECK(fuzzing::readFile(dir.file("OLD.CHR")) == oldChr);
        const auto ext = fuzzing::readFile(dir.file("OLD.EXT"));
        FUZZ_CHECK((flags & extPresent) ? ext == oldExt : !ext);
    }
    if (code != migrate::EXITCONVERTED) return 0;
    const bool hadExt = flags & extPresent;
    if (flags & inPlace) {
        FUZZ_CHECK(!fuzzing::readFile(dir.file("VORNCHR.TMP")) && !fuzzing::readFile(dir.file("VORNEXT.TMP")));
        checkConverted(dir.file("OLD.CHR"), dir.file("OLD.EXT"), oldChr, oldExt, hadExt);
    } else {
        checkConverted(dir.file("NEW.CHR"), dir.file("NEW.EXT"), oldChr, oldExt, hadExt);
    }
    return 0;
}
