// A group file of any content read as the Load Group command reads it, its characters
// put into combat and the fight stepped through a turn. Promises: reading never writes;
// a file it refuses hands out nothing and says why; a list it reads is in name order
// with no name twice, writes back to a file that reads as the same characters, and its
// characters, whatever numbers they carry, go into combat and through every segment and
// list row without harm.
#include <cstdint>
#include <memory>
#include <string>

#include "charfiles/groupcommands.h"
#include "charfiles/groupfile.h"
#include "fuzz/support/harness.h"
#include "fuzz/support/null_ports.h"
#include "tracker/rosters.h"
#include "tracker/sequencer.h"
#include "tracker/state.h"

namespace {

using tracker::TCHARACTER;

bool sameCharacter(const TCHARACTER& a, const TCHARACTER& b) {
    return a.NAME == b.NAME && a.DEX == b.DEX && a.SPD == b.SPD && a.OCV == b.OCV && a.DCV == b.DCV &&
           a.ECV == b.ECV && a.STUN == b.STUN && a.ENDUR == b.ENDUR && a.CHARKEY == b.CHARKEY &&
           a.FFLAG == b.FFLAG && a.FSEG == b.FSEG && a.FPHASES == b.FPHASES && a.FTURN == b.FTURN &&
           a.HFLAG == b.HFLAG && a.HTURN == b.HTURN && a.HSEG == b.HSEG && a.FCHAR == b.FCHAR &&
           a.FILENAME == b.FILENAME;
}

void checkList(const tracker::TCHARLIST& list) {
    for (int i = 1; i < list.getCount(); ++i)
        FUZZ_CHECK(tracker::compareNames(list.at(i - 1)->NAME, list.at(i)->NAME) < 0);
}

// A turn and a half forward, a step back, every list row drawn on the way.
void fight(tracker::TTRACKERSTATE& state) {
    fuzzing::NoDesktop desktop;
    fuzzing::NoSounds sounds;
    fuzzing::NoLink link;
    tracker::TSEQUENCER sequencer(state, desktop, sounds, link);
    for (int step = 0; step < 18; ++step) {
        sequencer.STEPSEGMENT(step == 14 ? "-" : "+");
        tracker::clearRows(state.ACTIVECHARS, state.ACTLINE);
        tracker::clearRows(state.ALLCHARS, state.ALLLINE);
        tracker::clearRows(state.HOLDCHARS, state.HOLDLINE);
        state.COMBATROSTER.forEach([&](const TCHARACTER& c) {
            c.LISTACTING(state.ACTIVECHARS, state.ACTLINE, state.SEGMEN);
            c.LISTALL(state.ALLCHARS, state.ALLLINE);
            c.LISTHOLDING(state.HOLDCHARS, state.HOLDLINE);
        });
        FUZZ_CHECK(state.SEGMEN >= 1 && state.SEGMEN <= 12);
        for (int row = 1; row < state.ALLLINE; ++row)
            FUZZ_CHECK(tracker::rowAt(state.ALLCHARS, row).size() <= tracker::CHARROWWIDTH);
    }
    for (int c = 0; c < state.COMBATROSTER.getCount() && c < 4; ++c) {
        sequencer.HOLD(c);
        sequencer.QUICKFLAG(c);
        sequencer.RELEASE(c);
    }
    sequencer.SEGRESET();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::ScratchDir dir;
    static const objects::TStreamRegistry registry = [] {
        objects::TStreamRegistry r;
        tracker::registerTrackerTypes(r);
        return r;
    }();
    dir.clear();
    const std::string path = dir.file("FUZZ.GRP");
    const fuzzing::Bytes file(data, data + size);
    fuzzing::writeFile(path, file);

    tracker::TTRACKERSTATE state;
    fuzzing::NoDesktop desktop;
    fuzzing::NoCommandSets sets;
    charfiles::TGROUPCOMMANDS groups(state, registry, desktop, sets);
    charfiles::GroupRead read = groups.READGROUP(path);
    FUZZ_CHECK(fuzzing::readFile(path) == file);
    FUZZ_CHECK(read.status != charfiles::GroupRead::Status::missing);
    if (read.status != charfiles::GroupRead::Status::read) {
        FUZZ_CHECK(!read.list && !read.error.empty());
        return 0;
    }
    FUZZ_CHECK(read.list);
    tracker::TCHARLIST& group = *read.list;
    checkList(group);

    // Written back (over the file it came from, which is never shortened), it reads the same.
    const auto written = groups.WRITEGROUP(path, group);
    bool pathsFit = true;
    group.forEach([&](const TCHARACTER& c) { pathsFit = pathsFit && c.FILENAME.size() <= TCHARACTER::MAXFILENAME; });
    FUZZ_CHECK((written.status == charfiles::GroupWrite::Status::written) == pathsFit);
    if (pathsFit) {
        const charfiles::GroupRead again = groups.READGROUP(path);
        FUZZ_CHECK(again.status == charfiles::GroupRead::Status::read && again.list->getCount() == group.getCount());
        for (int i = 0; i < group.getCount(); ++i) FUZZ_CHECK(sameCharacter(*again.list->at(i), *group.at(i)));
    }

    auto fighter = std::make_unique<TCHARACTER>("Fighter", "18", "5", "6", "6", "3", "30", "40", -1, '\0', "");
    FUZZ_CHECK(!state.COMBATROSTER.insert(std::move(fighter)));
    const int before = state.COMBATROSTER.getCount() + group.getCount();
    groups.LOADGROUP(group);
    FUZZ_CHECK(group.getCount() == 0 && state.COMBATROSTER.getCount() <= before);
    fight(state);
    return 0;
}
