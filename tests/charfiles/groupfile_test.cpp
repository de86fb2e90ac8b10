// Group files against images built from the layout, the group list's editing, loading a
// group into combat with its command sets, and damaged files refused whole.
#include "charfiles/groupfile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "charfiles/groupcommands.h"
#include "charfiles/groupedit.h"
#include "support/file_size_limit.h"
#include "support/recorded_ports.h"
#include "support/scratch_dir.h"

namespace charfiles {
namespace {

using Bytes = std::vector<unsigned char>;
using testing_support::ScratchDir;
using tracker::Command;
using tracker::TCHARACTER;
using tracker::TCHARLIST;

// The low byte goes first: 1000 becomes E8 03. A negative value comes out in two's complement, so
// -5 becomes FB FF.
void word(Bytes& b, int v) {
    b.push_back(static_cast<unsigned char>(v & 0xFF));
    b.push_back(static_cast<unsigned char>((v >> 8) & 0xFF));
}

// One entry as the layout lists it: 1000, NAME, DEX SPD OCV DCV ECV, STUN ENDUR, FFLAG
// HFLAG, HTURN HSEG FSEG FPHASES FTURN CHARKEY, FCHAR, FILENAME in 80 bytes.
struct Entry {
    std::string name;
    unsigned char dex, spd, ocv, dcv, ecv;
    int stun, endur;
    bool fflag, hflag;
    int hturn, hseg, fseg, fphases, fturn, charkey;
    char fchar;
    std::string filename;

    // The name takes only its length byte and its letters, while the path has a field of fixed
    // size. An entry is thus 107 bytes plus the name, 110 for "Ann"; the sizes and offsets in the
    // tests below rest on this.
    Bytes bytes() const {
        Bytes b;
        word(b, 1000);
        b.push_back(static_cast<unsigned char>(name.size()));
        b.insert(b.end(), name.begin(), name.end());
        for (unsigned char v : {dex, spd, ocv, dcv, ecv}) b.push_back(v);
        word(b, stun);
        word(b, endur);
        b.push_back(fflag);
        b.push_back(hflag);
        for (int v : {hturn, hseg, fseg, fphases, fturn, charkey}) word(b, v);
        b.push_back(static_cast<unsigned char>(fchar));
        // The length byte is part of the 80, so a path may have at most 79 characters. The rest of
        // the field is zero.
        Bytes field(80, 0);
        field[0] = static_cast<unsigned char>(filename.size());
        std::copy(filename.begin(), filename.end(), field.begin() + 1);
        b.insert(b.end(), field.begin(), field.end());
        return b;
    }

    // Builds a new object at each call, so the constants below can be used again in test after
    // test. The constructor takes the figures as text; the state of the fight is set afterwards.
    std::unique_ptr<TCHARACTER> character() const {
        auto c = std::make_unique<TCHARACTER>(name, std::to_string(dex), std::to_string(spd), std::to_string(ocv),
                                              std::to_string(dcv), std::to_string(ecv), std::to_string(stun),
                                              std::to_string(endur), static_cast<std::int16_t>(charkey), fchar,
                                              filename);
        c->FFLAG = fflag;
        c->HFLAG = hflag;
        c->HTURN = static_cast<std::int16_t>(hturn);
        c->HSEG = static_cast<std::int16_t>(hseg);
        c->FSEG = static_cast<std::int16_t>(fseg);
        c->FPHASES = static_cast<std::int16_t>(fphases);
        c->FTURN = static_cast<std::int16_t>(fturn);
        return c;
    }
};

// The list part: 1001, count, limit, delta, the entries, the duplicates flag.
Bytes groupBytes(const std::vector<Entry>& entries, int limit = 20, int delta = 10) {
    Bytes b;
    word(b, 1001);
    word(b, static_cast<int>(entries.size()));
    word(b, limit);
    word(b, delta);
    for (const Entry& e : entries) {
        const Bytes entry = e.bytes();
        b.insert(b.end(), entry.begin(), entry.end());
    }
    b.push_back(0);
    return b;
}

// Between them the three hold values that are easily lost on the way: STUN -5, ENDUR 1000 that
// needs both bytes, CHARKEY -1, FCHAR 0 and an empty path. DEX puts Bob (23) before Ann (14) and
// cat (9) in combat, while by name Ann comes first.
const Entry ANN{"Ann", 14, 4, 7, 6, 3, -5, 1000, true, false, 0, 12, 9, 2, 3, 4, '*', "/games/HEROES.CHR"};
const Entry BOB{"Bob", 23, 5, 8, 7, 4, 30, 25, false, true, 2, 6, 12, 0, 0, -1, '\0', ""};
const Entry CAT{"cat", 9, 3, 5, 5, 2, 18, 22, true, true, 1, 3, 3, 1, 1, 0, 'S', "/games/VILLAINS.CHR"};

void expectSameCharacter(const TCHARACTER& a, const Entry& e) {
    const auto b = e.character();
    EXPECT_EQ(a.NAME, b->NAME);
    // The numbers are compared as one list, so a failure prints them all; the position in the list
    // tells the field.
    EXPECT_EQ(std::vector<int>({a.DEX, a.SPD, a.OCV, a.DCV, a.ECV, a.STUN, a.ENDUR, a.FFLAG, a.HFLAG, a.HTURN,
                                a.HSEG, a.FSEG, a.FPHASES, a.FTURN, a.CHARKEY, a.FCHAR}),
              std::vector<int>({b->DEX, b->SPD, b->OCV, b->DCV, b->ECV, b->STUN, b->ENDUR, b->FFLAG, b->HFLAG,
                                b->HTURN, b->HSEG, b->FSEG, b->FPHASES, b->FTURN, b->CHARKEY, b->FCHAR}))
        << e.name;
    EXPECT_EQ(a.FILENAME, b->FILENAME);
}

using Broadcasts = testing_support::RecordedBroadcasts;
using CommandSets = testing_support::RecordedCommandSets;

struct GroupFileTest : ::testing::Test {
    GroupFileTest() { tracker::registerTrackerTypes(registry); }

    void fight(std::initializer_list<const Entry*> entries) {
        // A null result means that the character was taken into the fight.
        for (const Entry* e : entries) ASSERT_EQ(state.COMBATROSTER.insert(e->character()), nullptr);
    }
    // Saves the combat characters of these names as a group, through the group list.
    GroupWrite save(const std::string& name, std::initializer_list<std::string> names) {
        // ADD takes the object from combat itself, not a copy. The group lives only until this
        // function returns, and the characters must outlive it.
        const auto group = groups.NEWGROUP();
        for (const std::string& n : names)
            for (int i = 0; i < state.COMBATROSTER.getCount(); ++i)
                if (state.COMBATROSTER.at(i)->NAME == n) group->ADD(*state.COMBATROSTER.at(i));
        return groups.WRITEGROUP(dir.file(name), group->list());
    }
    GroupRead read(const std::string& name) const { return groups.READGROUP(dir.file(name)); }

    ScratchDir dir;
    objects::TStreamRegistry registry;
    tracker::TTRACKERSTATE state;
    Broadcasts desktop;
    CommandSets commands;
    // Built from the four members above, so it has to stay declared after them.
    TGROUPCOMMANDS groups{state, registry, desktop, commands};
};

TEST_F(GroupFileTest, ASavedGroupIsTheListImageInNameOrder) {
    fight({&CAT, &BOB, &ANN});
    ASSERT_EQ(save("PARTY.GRP", {"cat", "Ann", "Bob"}).status, GroupWrite::Status::written);
    // Neither the order in combat nor the order of adding counts: cat, Ann, Bob are written as
    // Ann, Bob, cat.
    EXPECT_EQ(dir.read("PARTY.GRP"), groupBytes({ANN, BOB, CAT}));
    // The characters stay in combat; the group list lets go of them.
    EXPECT_EQ(state.COMBATROSTER.getCount(), 3);
    EXPECT_EQ(state.GROUPLIST.getCount(), 0);

    ASSERT_EQ(save("EMPTY.GRP", {}).status, GroupWrite::Status::written);
    // The nine bytes of a list without entries: E9 03 is 1001, then count 0, limit 20, delta 10
    // and the flag.
    EXPECT_EQ(dir.read("EMPTY.GRP"), Bytes({0xE9, 0x03, 0, 0, 20, 0, 10, 0, 0}));
}

TEST_F(GroupFileTest, AGroupComesBackIntoAnEmptyFightAsItWasSaved) {
    fight({&ANN, &BOB, &CAT});
    ASSERT_EQ(save("PARTY.GRP", {"Ann", "Bob", "cat"}).status, GroupWrite::Status::written);
    // Combat is emptied first, so that whoever is in it later can only have come from the file.
    state.COMBATROSTER.freeAll();

    GroupRead loaded = read("party.grp");  // names match ignoring case
    ASSERT_EQ(loaded.status, GroupRead::Status::read) << loaded.error;
    groups.LOADGROUP(*loaded.list);
    EXPECT_EQ(loaded.list->getCount(), 0);  // the characters moved, none copied
    ASSERT_EQ(state.COMBATROSTER.getCount(), 3);
    // Combat order: DEX descending.
    expectSameCharacter(*state.COMBATROSTER.at(0), BOB);
    expectSameCharacter(*state.COMBATROSTER.at(1), ANN);
    expectSameCharacter(*state.COMBATROSTER.at(2), CAT);
    // One pair of broadcasts serves the whole load; three characters do not cause three pairs.
    EXPECT_EQ(desktop.sent, std::vector<Command>({tracker::CMACTINGMOD, tracker::CMALLMOD}));
    EXPECT_TRUE(commands.on(tracker::CMSAVEGROUP));
}

TEST_F(GroupFileTest, ACharacterAlreadyInCombatIsNotTakenTwice) {
    fight({&ANN});
    dir.write("PARTY.GRP", groupBytes({ANN, BOB}));
    GroupRead loaded = read("PARTY.GRP");
    ASSERT_EQ(loaded.status, GroupRead::Status::read);
    groups.LOADGROUP(*loaded.list);
    // Ann is in both, so only Bob joins her.
    EXPECT_EQ(state.COMBATROSTER.getCount(), 2);
}

TEST_F(GroupFileTest, SavingOverALongerFileKeepsItsLengthAndLoadingReadsOnlyTheNewGroup) {
    const Bytes longer = groupBytes({ANN, BOB, CAT});
    dir.write("PARTY.GRP", longer);
    fight({&BOB});
    ASSERT_EQ(save("party.grp", {"Bob"}).status, GroupWrite::Status::written);  // the existing file, any case

    const Bytes now = dir.read("PARTY.GRP");
    const Bytes written = groupBytes({BOB});
    ASSERT_EQ(now.size(), longer.size());
    // Writing starts at the front and does not shorten the file. Bob's list takes 8 + 110 + 1 =
    // 119 bytes of the 339, so the last 220 are still those of the longer list.
    EXPECT_EQ(Bytes(now.begin(), now.begin() + static_cast<long>(written.size())), written);
    EXPECT_EQ(Bytes(now.begin() + static_cast<long>(written.size()), now.end()),
              Bytes(longer.begin() + static_cast<long>(written.size()), longer.end()));

    GroupRead loaded = read("PARTY.GRP");
    ASSERT_EQ(loaded.status, GroupRead::Status::read);
    // The count in the header ends the reading, so the old bytes behind the new list do no harm.
    ASSERT_EQ(loaded.list->getCount(), 1);
    expectSameCharacter(*loaded.list->at(0), BOB);
}

TEST_F(GroupFileTest, TheGroupHoldsOneCharacterOfEachName) {
    // Bob's figures under Ann's name. With DEX 23 this character stands first in combat, so at(0)
    // is this one and at(1) is ANN.
    Entry otherAnn = BOB;
    otherAnn.name = "Ann";
    fight({&ANN, &otherAnn});  // equal names, other DEX and SPD: both in combat
    const auto group = groups.NEWGROUP();
    EXPECT_TRUE(group->ADD(*state.COMBATROSTER.at(0)));
    // The name decides: the same object is refused, and so is another one of that name.
    EXPECT_FALSE(group->ADD(*state.COMBATROSTER.at(0)));
    EXPECT_FALSE(group->ADD(*state.COMBATROSTER.at(1)));
    EXPECT_EQ(group->list().getCount(), 1);
    EXPECT_EQ(group->list().at(0), state.COMBATROSTER.at(0));  // the object itself

    // An index past the last entry is answered with false.
    EXPECT_FALSE(group->REMOVE(1));
    EXPECT_TRUE(group->REMOVE(0));
    EXPECT_EQ(group->list().getCount(), 0);
    EXPECT_EQ(state.COMBATROSTER.getCount(), 2);  // removing from the group keeps the character
}

TEST_F(GroupFileTest, AnEditedGroupKeepsItsLimitAndDeltaAndItsCharactersStayOutOfCombat) {
    // A limit of 30 and a delta of 5 differ from those of a new group, which shows that they are
    // carried over from the file.
    dir.write("PARTY.GRP", groupBytes({ANN, CAT}, 30, 5));
    fight({&BOB});
    GroupRead loaded = read("PARTY.GRP");
    ASSERT_EQ(loaded.status, GroupRead::Status::read);
    {
        TGROUPEDIT group(std::move(loaded.list));
        // By name Ann is at 0 and cat at 1. Bob, added next, takes the place that cat had.
        EXPECT_TRUE(group.REMOVE(1));  // cat
        EXPECT_TRUE(group.ADD(*state.COMBATROSTER.at(0)));
        ASSERT_EQ(groups.WRITEGROUP(dir.file("EDITED.GRP"), group.list()).status, GroupWrite::Status::written);
    }
    // The editor is gone by now, and Bob, whom it only borrowed, must still be in combat.
    EXPECT_EQ(dir.read("EDITED.GRP"), groupBytes({ANN, BOB}, 30, 5));
    EXPECT_EQ(state.COMBATROSTER.getCount(), 1);
    EXPECT_EQ(state.COMBATROSTER.at(0)->NAME, "Bob");
}

TEST_F(GroupFileTest, AnEmptyGroupLoadsNothingAndLeavesTheCombatCommandsOff) {
    dir.write("EMPTY.GRP", groupBytes({}));
    GroupRead loaded = read("EMPTY.GRP");
    ASSERT_EQ(loaded.status, GroupRead::Status::read);
    groups.LOADGROUP(*loaded.list);
    EXPECT_EQ(state.COMBATROSTER.getCount(), 0);
    // An empty group brings nobody into the fight, so there is nothing for the combat commands to
    // act on.
    EXPECT_TRUE(commands.enabled.empty());
}

TEST_F(GroupFileTest, DeleteAndEditExtStayOffAfterALoadWithoutACurrentFile) {
    for (const bool fileOpen : {false, true}) {
        // State and command sets are new in each round; otherwise the first round could leave
        // commands on for the second.
        tracker::TTRACKERSTATE fresh;
        fresh.CHARFILEOPEN = fileOpen;
        CommandSets sets;
        TGROUPCOMMANDS loader{fresh, registry, desktop, sets};
        TCHARLIST group(20, 10);
        ASSERT_EQ(group.insert(ANN.character()), nullptr);
        loader.LOADGROUP(group);
        EXPECT_TRUE(sets.on(tracker::CMEDITCHAR)) << fileOpen;
        // These two commands follow CHARFILEOPEN, while CMEDITCHAR comes on in both rounds.
        EXPECT_EQ(sets.on(tracker::CMDELETECHARS), fileOpen);
        EXPECT_EQ(sets.on(tracker::CMEDITEXT), fileOpen);
    }
}

TEST_F(GroupFileTest, APathLongerThanItsFieldIsRefusedByNameWithNothingWritten) {
    Entry far = CAT;
    // The slash and 79 letters make 80 characters, one more than fit behind the length byte.
    far.filename = "/" + std::string(79, 'd');
    fight({&ANN, &far});
    // Ann's path would fit and her entry comes first, yet no file may appear: one path that is too
    // long refuses the whole group. The detail names the character it belongs to.
    const GroupWrite refused = save("NEW.GRP", {"Ann", "cat"});
    EXPECT_EQ(refused.status, GroupWrite::Status::pathTooLong);
    EXPECT_EQ(refused.detail, "cat");
    struct stat st {};
    // A result other than 0 means that there is no such file.
    EXPECT_NE(::stat(dir.file("NEW.GRP").c_str(), &st), 0);

    const Bytes earlier = groupBytes({BOB});
    dir.write("OLD.GRP", earlier);
    // An existing file must come through a refusal with its bytes unchanged.
    EXPECT_EQ(save("OLD.GRP", {"cat"}).status, GroupWrite::Status::pathTooLong);
    EXPECT_EQ(dir.read("OLD.GRP"), earlier);
}

TEST_F(GroupFileTest, AFileThatCannotBeWrittenIsReportedAndKeptAsItWas) {
    fight({&ANN});
    EXPECT_EQ(save("no/such/dir/NEW.GRP", {"Ann"}).status, GroupWrite::Status::failed);
    const Bytes earlier = groupBytes({BOB});
    dir.write("LOCKED.GRP", earlier);
    ASSERT_EQ(::chmod(dir.file("LOCKED.GRP").c_str(), 0444), 0);
    if (::geteuid() != 0) {  // root writes whatever the mode says
        EXPECT_EQ(save("LOCKED.GRP", {"Ann"}).status, GroupWrite::Status::failed);
        EXPECT_EQ(dir.read("LOCKED.GRP"), earlier);
    }
}

TEST_F(GroupFileTest, AWriteThatFailsPartWayPutsBackWhatTheFileHeld) {
    fight({&ANN, &BOB, &CAT});
    const Bytes earlier = groupBytes({BOB});
    dir.write("PARTY.GRP", earlier);
    {
        // The old list has 119 bytes, so the limit is 169, while the new list needs 339. The write
        // therefore begins and fails on the way, after old bytes have already been overwritten.
        // The limit holds until the block ends, before the files are looked at.
        const testing_support::FileSizeLimit full(earlier.size() + 50);  // the disk fills up
        EXPECT_EQ(save("PARTY.GRP", {"Ann", "Bob", "cat"}).status, GroupWrite::Status::failed);
        EXPECT_EQ(save("NEW.GRP", {"Ann", "Bob", "cat"}).status, GroupWrite::Status::failed);
    }
    const Bytes now = dir.read("PARTY.GRP");
    // The file may stay longer than it was, so only its front is compared. What follows the old
    // list is not read, as its count is 1.
    ASSERT_GE(now.size(), earlier.size());
    EXPECT_EQ(Bytes(now.begin(), now.begin() + static_cast<long>(earlier.size())), earlier);
    EXPECT_EQ(read("PARTY.GRP").list->getCount(), 1);
    EXPECT_EQ(read("NEW.GRP").status, GroupRead::Status::missing);  // not left behind half-written
}

TEST_F(GroupFileTest, AMissingFileIsToldApartFromOneThatCannotBeRead) {
    EXPECT_EQ(read("NONE.GRP").status, GroupRead::Status::missing);
    EXPECT_EQ(read("no/such/dir/NONE.GRP").status, GroupRead::Status::missing);
    ASSERT_EQ(::mkdir(dir.file("DIR.GRP").c_str(), 0700), 0);
    // The name exists but is a directory, so this is not the answer for a missing file.
    EXPECT_EQ(read("DIR.GRP").status, GroupRead::Status::unreadable);
}

// Every way a file can fail to be a whole group list: nothing of it is handed out.
TEST_F(GroupFileTest, DamagedAndForeignFilesAreRefusedWhole) {
    // The list that the cases damage: 8 bytes of header, two entries of 110 and the flag, 229 in
    // all. The type is at 0, the count at 2, the limit at 4, the first entry at 8 and the length
    // of its name at 10.
    const Bytes good = groupBytes({ANN, BOB});
    auto cut = [&](std::size_t n) { return Bytes(good.begin(), good.begin() + static_cast<long>(n)); };
    // Overwrites bytes in a copy of the good list, so its length stays the same.
    auto with = [&](std::size_t at, std::initializer_list<unsigned char> bytes) {
        Bytes b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    // 8 + 110 = 118, the exact start of Bob's entry.
    const std::size_t annEnd = 8 + ANN.bytes().size();
    Bytes nested = groupBytes({});
    // These nine bytes are a complete empty list with the type word 1001.
    nested.insert(nested.begin() + 8, {0xE9, 0x03, 0, 0, 0, 0, 0, 0, 0});  // a list where a character belongs
    nested[2] = 1;
    // The padding keeps the size from being the reason for the refusal, so that the inner list
    // itself has to be noticed.
    nested.insert(nested.end(), MINGROUPENTRYBYTES, 0);  // room enough for the one entry it counts

    // A collection of 100 empty collections, each claiming room for the most items.
    Bytes collectionInside = groupBytes({});
    collectionInside[2] = 1;
    // As words: type 50, count 100, limit 3FFC (16380) and delta 0. With the hundred inside it,
    // 808 bytes claim room for 101 times 16380 items, so a reader that made that room before
    // refusing would use a great deal of memory.
    Bytes inner = {50, 0, 100, 0, 0xFC, 0x3F, 0, 0};
    for (int i = 0; i < 100; ++i) inner.insert(inner.end(), {50, 0, 0, 0, 0xFC, 0x3F, 0, 0});
    collectionInside.insert(collectionInside.begin() + 8, inner.begin(), inner.end());

    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Some of the numbers: cut(11) ends right behind the length of the first name, the count 00 40
    // is 16384, and a name of 255 letters is longer than the 218 bytes that follow its length.
    const std::vector<Case> cases = {
        {"empty", {}},
        {"header only", cut(8)},
        {"cut inside the first name", cut(11)},
        {"cut inside the first entry", cut(60)},
        {"cut between the entries", cut(annEnd)},
        {"cut before the duplicates flag", cut(good.size() - 1)},
        {"a plain collection", with(0, {50, 0})},
        {"a single character", ANN.bytes()},
        {"a character file", Bytes(28 * 3, 2)},
        {"a negative count", with(2, {0xFF, 0xFF})},
        {"a count far beyond the bytes", with(2, {0x00, 0x40})},
        {"a count one beyond the entries", with(2, {3, 0})},
        {"a name longer than the rest", with(10, {255})},
        {"an entry of no object", with(8, {0, 0})},
        {"an entry of an unknown type", with(8, {0x34, 0x12})},
        {"a list inside the list", nested},
        {"a plain collection inside the list", collectionInside},
        {"a damaged limit", with(4, {0xFF, 0xFF})},
    };
    for (const Case& c : cases) {
        dir.write("BAD.GRP", c.bytes);
        const GroupRead r = read("BAD.GRP");
        EXPECT_EQ(r.status, GroupRead::Status::unreadable) << c.what;
        // No list may come out even where an entry was whole, as Ann's is in the file cut between
        // the entries.
        EXPECT_EQ(r.list, nullptr) << c.what;
        EXPECT_FALSE(r.error.empty()) << c.what;
    }
}

}  // namespace
}  // namespace charfiles
