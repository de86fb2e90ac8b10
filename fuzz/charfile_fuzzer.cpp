// A character file opened as the tracker opens one: read into the file roster, then a
// character appended and one marked deleted. Promises: opening never writes; a file it
// refuses as obsolete leaves no file current, an empty file roster and the combat roster
// as it was; a file it opens gives a roster of exactly the first record of each name
// that is not a deleted slot; an append changes one record only (the first deleted slot,
// or a new one at the end) and a deletion only the name of one record.
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "charfiles/records.h"
#include "charfiles/rostercommands.h"
#include "fuzz/support/harness.h"
#include "fuzz/support/null_ports.h"
#include "platform/objects/collection.h"
#include "tracker/state.h"

namespace {

using charfiles::CHARNEWTYPE;
using fuzzing::Bytes;

std::span<const std::uint8_t, CHARNEWTYPE::SIZE> recordAt(const Bytes& file, std::size_t n) {
    return std::span<const std::uint8_t, CHARNEWTYPE::SIZE>(file.data() + n * CHARNEWTYPE::SIZE,
                                                           CHARNEWTYPE::SIZE);
}

std::size_t wholeRecords(const Bytes& file) { return file.size() / CHARNEWTYPE::SIZE; }

// The first record from 1 on stored under name, or 0 when there is none.
std::size_t firstNamed(const Bytes& file, const std::string& name) {
    for (std::size_t n = 1; n < wholeRecords(file); ++n)
        if (charfiles::recordName(recordAt(file, n)) == name) return n;
    return 0;
}

// The numbers of the whole records in which two versions of the file differ; a record
// that only one of them has counts as differing.
std::vector<std::size_t> changedRecords(const Bytes& before, const Bytes& after) {
    std::vector<std::size_t> changed;
    for (std::size_t n = 0; n < std::max(wholeRecords(before), wholeRecords(after)); ++n) {
        if (n >= wholeRecords(before) || n >= wholeRecords(after) ||
            !std::equal(recordAt(before, n).begin(), recordAt(before, n).end(), recordAt(after, n).begin()))
            changed.push_back(n);
    }
    return changed;
}

void checkRoster(const tracker::TCHARLIST& roster, const Bytes& file, const std::string& path) {
    std::map<std::string, std::size_t> expected;  // name -> its first record
    for (std::size_t n = 1; n < wholeRecords(file); ++n) {
        const std::string name = charfiles::recordName(recordAt(file, n));
        if (!charfiles::isDeletedName(name)) expected.try_emplace(name, n);
    }
    // A roster holds at most MAXCOLLECTIONSIZE characters; the rest stay in the file.
    FUZZ_CHECK(static_cast<std::size_t>(roster.getCount()) ==
               std::min<std::size_t>(expected.size(), objects::TCollection::MAXCOLLECTIONSIZE));
    for (int i = 0; i < roster.getCount(); ++i) {
        const tracker::TCHARACTER& c = *roster.at(i);
        if (i > 0) FUZZ_CHECK(tracker::compareNames(roster.at(i - 1)->NAME, c.NAME) < 0);
        FUZZ_CHECK(c.FILENAME == path);
        const auto it = expected.find(c.NAME);
        FUZZ_CHECK(it != expected.end());
        const auto record = CHARNEWTYPE::decode(recordAt(file, it->second));
        FUZZ_CHECK(c.DEX == record.STATS[0] && c.SPD == record.STATS[1] && c.CHARKEY == record.CHARKEY);
        FUZZ_CHECK(c.STUN == record.STATS[5] && c.ENDUR == record.STATS[6]);
    }
}

void checkAppend(charfiles::CharFile& chr, const Bytes& before, const std::string& path) {
    const tracker::TCHARACTER newcomer("Newcomer", "11", "4", "5", "6", "7", "300", "25", -1, '\0', path);
    FUZZ_CHECK(!chr.append(newcomer));
    const Bytes after = *fuzzing::readFile(path);
    const auto changed = changedRecords(before, after);
    FUZZ_CHECK(changed.size() == 1);
    const std::size_t slot = firstNamed(before, std::string(charfiles::DELETEDNAME));
    FUZZ_CHECK(changed[0] == (slot ? slot : wholeRecords(before)));
    FUZZ_CHECK(CHARNEWTYPE::decode(recordAt(after, changed[0])) == charfiles::toRecord(newcomer));
}

void checkDelete(charfiles::CharFile& chr, const std::string& name, const Bytes& before, const std::string& path) {
    FUZZ_CHECK(chr.markDeleted(name));
    const Bytes after = *fuzzing::readFile(path);
    const auto changed = changedRecords(before, after);
    FUZZ_CHECK(changed.size() == 1 && changed[0] == firstNamed(before, name));
    for (std::size_t i = 0; i < after.size(); ++i) {
        const std::size_t at = i % CHARNEWTYPE::SIZE;
        if (i / CHARNEWTYPE::SIZE != changed[0] || at > charfiles::DELETEDNAME.size()) FUZZ_CHECK(after[i] == before[i]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir dir;
    dir.clear();
    const std::string path = dir.file("FUZZ.CHR");
    const Bytes file(data, data + size);
    fuzzing::writeFile(path, file);

    tracker::TTRACKERSTATE state;
    auto fighter = std::make_unique<tracker::TCHARACTER>("Fighter", "18", "5", "6", "6", "3", "30", "40", -1, '\0', "");
    tracker::TCHARACTER* inCombat = fighter.get();
    FUZZ_CHECK(!state.COMBATROSTER.insert(std::move(fighter)));
    fuzzing::NoDesktop desktop;
    fuzzing::NoCommandSets sets;
    charfiles::TROSTERCOMMANDS commands(state, desktop, sets);

    const auto outcome = commands.OPENFILE(path, [] {
        FUZZ_CHECK(!"offered to create a file that exists");
        return false;
    });
    FUZZ_CHECK(fuzzing::readFile(path) == file);
    FUZZ_CHECK(state.COMBATROSTER.getCount() == 1 && state.COMBATROSTER.at(0) == inCombat);

    const bool hasHeader = size >= CHARNEWTYPE::SIZE && charfiles::isHeaderName(charfiles::recordName(recordAt(file, 0)));
    if (!hasHeader) {
        FUZZ_CHECK(outcome == charfiles::OpenOutcome::obsolete);
        FUZZ_CHECK(!state.CHARFILEOPEN && state.FILEROSTER.getCount() == 0);
        return 0;
    }
    FUZZ_CHECK(outcome == charfiles::OpenOutcome::opened && state.CHARFILEOPEN);
    charfiles::CharFile& chr = commands.charFile();
    FUZZ_CHECK(chr.characterCount() == static_cast<std::int64_t>(wholeRecords(file)) - 1);
    checkRoster(state.FILEROSTER, file, chr.path());

    const std::string firstName = state.FILEROSTER.getCount() > 0 ? state.FILEROSTER.at(0)->NAME : "";
    checkAppend(chr, file, path);
    if (!firstName.empty()) checkDelete(chr, firstName, *fuzzing::readFile(path), path);
    commands.CLOSEFILE();
    return 0;
}
