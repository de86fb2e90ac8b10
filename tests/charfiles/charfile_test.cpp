// The current character file against files built byte by byte from the 28-byte layout.
#include "charfiles/charfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "platform/dos/runtime_error.h"
#include "support/char_record.h"
#include "support/file_size_limit.h"
#include "support/scratch_dir.h"

namespace charfiles {
namespace {

using testing_support::Bytes;
using testing_support::charFileHeader;
using testing_support::charRecord;
using testing_support::joinRecords;
using testing_support::ScratchDir;

// A deleted slot is a record whose name is "@". Byte 0 is the name's length and the letters
// follow, so "Hawk" becomes length 1, '@', with "awk" and the numbers behind it left as they were.
Bytes deletedCopy(Bytes r) {
    r[0] = 1;
    r[1] = '@';
    return r;
}

// Record n starts at byte 28 * n and record 0 is the header, so the first character is n = 1. The
// file must hold n + 1 whole records, as subspan does not check the range.
std::string nameAt(const Bytes& file, std::size_t n) {
    return recordName(std::span<const unsigned char>(file).subspan(28 * n, 28));
}

// The five numbers that no test varies are fixed here, so a stored character has the bytes {DEX,
// 4, 6, 5, 3, STUN, 25} and then the key. The expected records below rely on these values.
tracker::TCHARACTER character(const std::string& name, const std::string& dex = "10",
                              const std::string& stun = "30", std::int16_t key = -1) {
    return tracker::TCHARACTER(name, dex, "4", "6", "5", "3", stun, "25", key, 0, "");
}

std::vector<std::string> namesIn(const tracker::TCHARLIST& roster) {
    std::vector<std::string> names;
    roster.forEach([&](const tracker::TCHARACTER& c) { names.push_back(c.NAME); });
    return names;
}

// Each test gets a new fixture. The directory is declared first and so destroyed last, after the
// CharFile that may still have a file open in it.
struct CharFileTest : ::testing::Test {
    ScratchDir dir;
    CharFile file;
    tracker::TCHARLIST roster{100, 20};

    // May be called again in one test: the file is replaced and read into the same roster. A
    // failed ASSERT_EQ leaves only this helper, not the test that called it.
    void open(const Bytes& contents) {
        dir.write("HEROES.CHR", contents);
        ASSERT_EQ(file.read(dir.file("HEROES.CHR"), roster), ReadResult::opened);
    }
    // Reads the file by name while the CharFile still has it open, so a change must have reached
    // the file by the time the call that made it returns.
    Bytes onDisk() const { return dir.read("HEROES.CHR"); }
};

TEST_F(CharFileTest, CreatedFileHoldsTheHeaderAndAppendsMatchTheLayout) {
    // The dos::IoError returned tests true when the call failed, so ASSERT_FALSE here asks for
    // success.
    ASSERT_FALSE(file.create(dir.file("HEROES.CHR")));
    EXPECT_TRUE(file.isOpen());
    EXPECT_EQ(file.path(), dir.file("HEROES.CHR"));
    EXPECT_EQ(onDisk(), charFileHeader());
    EXPECT_EQ(dir.read("HEROES.EXT").size(), 1910u);

    // Numbers are stored in one byte: 300 becomes 300 - 256 = 44, and the -1 below becomes 255.
    // The 19-letter name is cut to the 15 that a record holds.
    EXPECT_FALSE(file.append(character("Hawk", "23", "300", 4)));
    EXPECT_FALSE(file.append(character("Abcdefghijklmnopqrs", "255", "-1")));
    EXPECT_EQ(onDisk(), joinRecords({charFileHeader(), charRecord("Hawk", {23, 4, 6, 5, 3, 44, 25}, 4),
                                     charRecord("Abcdefghijklmno", {255, 4, 6, 5, 3, 255, 25})}));
    EXPECT_EQ(file.characterCount(), 2);
}

TEST_F(CharFileTest, CreateKeepsAnExistingExtFile) {
    // Three blocks of 1910 bytes, all 7, cannot be mistaken for the single block that create
    // makes. The lower-case name also shows that the existing file is found whatever its case.
    const Bytes profiles(3 * 1910, 7);
    dir.write("heroes.ext", profiles);
    ASSERT_FALSE(file.create(dir.file("HEROES.CHR")));
    EXPECT_EQ(dir.read("heroes.ext"), profiles);
}

TEST_F(CharFileTest, ReadSkipsDeletedSlotsAndCarriesTheFullPath) {
    // Zed stands before Ann in the file, so the expected order shows that the roster sorts by
    // name.
    open(joinRecords({charFileHeader(), charRecord("Zed", {9}), charRecord("@", {1}),
                      charRecord("Ann", {12, 5, 0, 0, 0, 40, 20}, 3)}));
    EXPECT_EQ(namesIn(roster), (std::vector<std::string>{"Ann", "Zed"}));
    const auto* ann = roster.at(0);
    EXPECT_EQ(ann->DEX, 12);
    EXPECT_EQ(ann->STUN, 40);
    EXPECT_EQ(ann->CHARKEY, 3);
    EXPECT_EQ(ann->FILENAME, dir.file("HEROES.CHR"));
    EXPECT_EQ(file.characterCount(), 3);  // deleted slots count
}

TEST_F(CharFileTest, AFileBeyondWhatTheRosterHoldsSaysItIsCut) {
    // Read in blocks: records on both sides of a block boundary arrive in order.
    const int full = objects::TCollection::MAXCOLLECTIONSIZE;
    // Zeros pad the number to five digits so that names sort as their numbers do: 42 gives
    // "C00042", while unpadded "C10" would come before "C9". The number must not exceed 99999, or
    // the subtraction wraps.
    const auto name = [](int i) {
        std::string digits = std::to_string(i);
        return "C" + std::string(5 - digits.size(), '0') + digits;
    };
    Bytes contents = charFileHeader();
    for (int i = 0; i < full; ++i) {
        const Bytes r = charRecord(name(i));
        contents.insert(contents.end(), r.begin(), r.end());
    }
    // The extras pile up in contents: the second pass reads the repeated name as well as the
    // deleted slot. Neither needs room in the full roster, so the list is not cut.
    for (const Bytes& extra : {charRecord(name(0)), deletedCopy(charRecord("gone"))}) {  // neither is a character more
        contents.insert(contents.end(), extra.begin(), extra.end());
        open(contents);
        EXPECT_EQ(roster.getCount(), full);
        EXPECT_FALSE(file.listIsCut());
    }
    // The first name that is both new and without room. It sorts last, so the roster must still
    // end with name(full - 1), and the count is full plus the repeat, the deleted slot and this
    // one.
    const Bytes more = charRecord(name(full));
    contents.insert(contents.end(), more.begin(), more.end());
    open(contents);
    EXPECT_EQ(roster.getCount(), full);
    EXPECT_TRUE(file.listIsCut());
    EXPECT_EQ(roster.at(full - 1)->NAME, name(full - 1));
    EXPECT_EQ(file.characterCount(), full + 3);
}

TEST_F(CharFileTest, AnAppendOnAFullDiskLeavesTheFileAsItWas) {
    // 146 records and room for 8 bytes more: a new record would be cut after 8 bytes.
    Bytes contents = charFileHeader();
    // 145 characters and the header make 146 records, 4088 bytes; with 8 more the limit is 4096.
    for (int i = 1; i < 146; ++i) {
        const Bytes r = charRecord("C" + std::to_string(i));
        contents.insert(contents.end(), r.begin(), r.end());
    }
    open(contents);
    dos::IoError error;
    {
        // The inner block keeps the limit to the append alone. The error has to come back to the
        // caller, and the 8 bytes that would fit must not stay in the file, or its length would no
        // longer be a multiple of 28.
        testing_support::FileSizeLimit limit(contents.size() + 8);
        error = file.append(character("ZORK"));
    }
    EXPECT_EQ(error.code, dos::ioDiskWriteError);
    EXPECT_EQ(onDisk(), contents);
}

TEST_F(CharFileTest, HeaderOnlyFileGivesAnEmptyRoster) {
    // insert hands back a character it did not take; reset drops that result. The one left in the
    // roster shows that read empties it even when the file lists nobody.
    roster.insert(std::make_unique<tracker::TCHARACTER>(character("Left over"))).reset();
    open(charFileHeader());
    EXPECT_EQ(roster.getCount(), 0);
}

TEST_F(CharFileTest, AppendFillsTheFirstDeletedSlotThenTheEnd) {
    // The deleted slots carry numbers and a key of their own, so a slot that is filled only in
    // part would show in the comparison.
    const Bytes deleted = charRecord("@", {1, 2, 3, 4, 5, 6, 7}, 9);
    open(joinRecords({charFileHeader(), charRecord("A"), deleted, charRecord("B"), deleted}));
    // With A, deleted, B, deleted in records 1 to 4, C goes to 2 and D to 4; E finds no free slot
    // and becomes record 5.
    ASSERT_FALSE(file.append(character("C")));
    ASSERT_FALSE(file.append(character("D")));
    ASSERT_FALSE(file.append(character("E")));
    const Bytes c = charRecord("C", {10, 4, 6, 5, 3, 30, 25});
    const Bytes d = charRecord("D", {10, 4, 6, 5, 3, 30, 25});
    const Bytes e = charRecord("E", {10, 4, 6, 5, 3, 30, 25});
    EXPECT_EQ(onDisk(), joinRecords({charFileHeader(), charRecord("A"), c, charRecord("B"), d, e}));
}

TEST_F(CharFileTest, MarkDeletedChangesOnlyTheNameBytes) {
    const Bytes hawk = charRecord("Hawk", {20, 5, 8, 7, 3, 44, 30}, 2);
    open(joinRecords({charFileHeader(), charRecord("Ann"), hawk}));
    EXPECT_TRUE(file.markDeleted("Hawk"));
    // Built from the whole old record, so the numbers and the key must survive the deletion; only
    // the length and first letter differ.
    const Bytes expected = joinRecords({charFileHeader(), charRecord("Ann"), deletedCopy(hawk)});
    EXPECT_EQ(onDisk(), expected);

    EXPECT_FALSE(file.markDeleted("Nobody"));
    EXPECT_FALSE(file.markDeleted("hawk"));  // names match case-sensitively
    EXPECT_FALSE(file.markDeleted("Hawk"));  // gone already
    EXPECT_EQ(onDisk(), expected);
}

// Lookups by name stop at the first live record that matches. The two Hawks differ in DEX, 10 and
// 20, which tells the record that was listed or changed from the one that was passed over.
TEST_F(CharFileTest, SecondRecordOfANameIsHiddenAndNeverMatched) {
    const Bytes first = charRecord("Hawk", {10});
    const Bytes second = charRecord("Hawk", {20});
    open(joinRecords({charFileHeader(), first, second}));
    ASSERT_EQ(roster.getCount(), 1);
    EXPECT_EQ(roster.at(0)->DEX, 10);

    EXPECT_EQ(file.rewrite(character("Hawk", "15"), "Hawk", OnIoError::fatal), RewriteResult::rewritten);
    EXPECT_EQ(onDisk(),
              joinRecords({charFileHeader(), charRecord("Hawk", {15, 4, 6, 5, 3, 30, 25}), second}));
    // The deleted first record keeps the rewritten DEX of 15, and the second is still untouched.
    file.markDeleted("Hawk");
    EXPECT_EQ(onDisk(), joinRecords({charFileHeader(),
                                     deletedCopy(charRecord("Hawk", {15, 4, 6, 5, 3, 30, 25})), second}));
    // Only once the first is gone does the second answer to the name.
    file.markDeleted("Hawk");
    EXPECT_EQ(nameAt(onDisk(), 2), "@");
}

TEST_F(CharFileTest, RewriteUnderAnotherNameAndWhenTheNameIsGone) {
    open(joinRecords({charFileHeader(), charRecord("Old name")}));
    // The second argument is the name to look for; the character brings the name to store.
    // Afterwards "Old name" matches nothing, and the notFound rewrite must not add "X" as a new
    // record.
    EXPECT_EQ(file.rewrite(character("New name"), "Old name", OnIoError::ignore), RewriteResult::rewritten);
    const Bytes after = onDisk();
    EXPECT_EQ(nameAt(after, 1), "New name");
    EXPECT_EQ(file.rewrite(character("X"), "Old name", OnIoError::ignore), RewriteResult::notFound);
    EXPECT_EQ(onDisk(), after);
}

TEST_F(CharFileTest, RewriteInAFileThatIsNotCurrent) {
    dir.write("OTHER.CHR", joinRecords({charFileHeader(), charRecord("Ann"), charRecord("Hawk")}));
    // Works on a path without the fixture's CharFile having opened anything, and "other.chr" finds
    // "OTHER.CHR". For a missing file OnIoError decides: fatal throws, ignore returns failed.
    EXPECT_EQ(rewriteInFile(dir.file("other.chr"), character("Hawk", "10", "30", 5), "Hawk", OnIoError::fatal),
              RewriteResult::rewritten);
    EXPECT_EQ(dir.read("OTHER.CHR"), joinRecords({charFileHeader(), charRecord("Ann"),
                                                  charRecord("Hawk", {10, 4, 6, 5, 3, 30, 25}, 5)}));
    EXPECT_THROW(rewriteInFile(dir.file("MISSING.CHR"), character("Hawk"), "Hawk", OnIoError::fatal),
                 dos::RuntimeError);
    EXPECT_EQ(rewriteInFile(dir.file("MISSING.CHR"), character("Hawk"), "Hawk", OnIoError::ignore),
              RewriteResult::failed);
}

// The header is a record too, and its name is 15 spaces. A search that began at record 0 would
// match this name and overwrite the header, after which read would refuse the file as obsolete.
TEST_F(CharFileTest, ANameOfFifteenSpacesNeverReachesTheHeader) {
    open(joinRecords({charFileHeader(), charRecord("Ann")}));
    const Bytes before = onDisk();
    file.markDeleted(std::string(15, ' '));
    EXPECT_EQ(file.rewrite(character("Ann"), std::string(15, ' '), OnIoError::fatal), RewriteResult::notFound);
    EXPECT_EQ(onDisk(), before);
}

TEST_F(CharFileTest, ObsoleteOrMissingFilesAreRefused) {
    // Two such records make 52 bytes, not a multiple of 28, and the first has a character's name
    // where the header's spaces are expected.
    Bytes oldFormat(26, 0);  // an obsolete 26-byte record named "Hawk"
    oldFormat[0] = 4;
    std::copy_n("Hawk", 4, oldFormat.begin() + 1);
    const std::vector<std::pair<const char*, Bytes>> files = {
        {"old format", joinRecords({oldFormat, oldFormat})},
        {"character first", joinRecords({charRecord("Hawk"), charFileHeader()})},
        {"14 spaces", charRecord(std::string(14, ' '))},
        {"empty", {}},
    };
    for (const auto& [what, contents] : files) {
        // Put back on each pass, because an obsolete file empties the roster. A file that cannot
        // be opened leaves it alone, as the "Kept" character shows after the loop.
        roster.insert(std::make_unique<tracker::TCHARACTER>(character("Left over"))).reset();
        dir.write("OLD.CHR", contents);
        EXPECT_EQ(file.read(dir.file("OLD.CHR"), roster), ReadResult::obsolete) << what;
        EXPECT_FALSE(file.isOpen()) << what;
        EXPECT_TRUE(file.path().empty()) << what;
        EXPECT_EQ(roster.getCount(), 0) << what;
        // Refusing a file must not change it: no header is added and nothing is converted.
        EXPECT_EQ(dir.read("OLD.CHR"), contents) << what;
    }
    roster.insert(std::make_unique<tracker::TCHARACTER>(character("Kept"))).reset();
    EXPECT_EQ(file.read(dir.file("NONE.CHR"), roster), ReadResult::cannotOpen);
    EXPECT_EQ(roster.getCount(), 1);
}

TEST_F(CharFileTest, AFailedCreateIsReportedAndLeavesNoFileBehind) {
    // When the character file itself cannot be made, the object must end as if create had not been
    // called: not open and with no path.
    EXPECT_TRUE(file.create(dir.file("no/such/dir/X.CHR")).failed());
    EXPECT_FALSE(file.isOpen());
    EXPECT_TRUE(file.path().empty());

    // The character file can be made but its ".EXT" cannot (a directory holds the name):
    // the half-made character file goes again.
    std::filesystem::create_directory(dir.file("HEROES.EXT"));
    EXPECT_TRUE(file.create(dir.file("HEROES.CHR")).failed());
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(std::filesystem::exists(dir.file("HEROES.CHR")));
}

TEST_F(CharFileTest, ErrorsAreFatalExceptInAppendAndEditRewrite) {
    // With no file open every operation fails: the ignored ones report, the others stop.
    EXPECT_TRUE(file.append(character("Hawk")).failed());
    EXPECT_EQ(file.rewrite(character("Hawk"), "Hawk", OnIoError::ignore), RewriteResult::failed);
    EXPECT_THROW(file.rewrite(character("Hawk"), "Hawk", OnIoError::fatal), dos::RuntimeError);
    EXPECT_THROW(file.markDeleted("Hawk"), dos::RuntimeError);
    // Closing is allowed with nothing open, unlike the operations above.
    EXPECT_NO_THROW(file.close());
}

// The roster inserting each record in file order would give: its names (with DEX, to tell
// which of two records of a name was kept) and whether a name had no room.
struct Listing {
    std::vector<std::pair<std::string, int>> characters;
    bool cut = false;
    // Compares names and DEX in roster order and the cut flag, so a wrong order fails as well as a
    // wrong choice between two records of one name.
    friend bool operator==(const Listing&, const Listing&) = default;
};

Listing listingOf(const tracker::TCHARLIST& roster, bool cut) {
    Listing l{{}, cut};
    roster.forEach([&](const tracker::TCHARACTER& c) { l.characters.emplace_back(c.NAME, c.DEX); });
    return l;
}

// The slow, plain reference for CharFile::read: decode a record, skip it if deleted, insert it. It
// uses the same limit and delta, since these decide how many names fit.
Listing insertedOneAtATime(const Bytes& contents, int limit, int delta) {
    tracker::TCHARLIST roster(limit, delta);
    bool cut = false;
    // Starts behind the 28-byte header, and stops before a last record that is not whole.
    for (std::size_t at = 28; at + 28 <= contents.size(); at += 28) {
        const auto stored = CHARNEWTYPE::decode(std::span<const std::uint8_t, 28>(contents.data() + at, 28));
        if (isDeletedName(stored.NAME)) continue;
        auto refused = roster.insert(fromRecord(stored, ""));
        int index = 0;
        // insert refuses for two reasons. If the name is found in the roster, the record was a
        // repeat and nothing is lost; only a refused name that is not there means there was no
        // room.
        if (refused && !roster.search(*refused, index)) cut = true;
    }
    return listingOf(roster, cut);
}

// `count` records named from `names` distinct names in a shuffled order (DEX numbers the
// record, so the first of a name shows), every seventh a deleted slot.
Bytes shuffledFile(int count, int names, unsigned seed) {
    Bytes contents = charFileHeader();
    for (int i = 0; i < count; ++i) {
        // The same seed gives the same file on every run; unsigned arithmetic wraps by definition.
        // The low 8 bits are shifted out below because they repeat after few steps in a generator
        // of this kind.
        seed = seed * 1103515245u + 12345u;
        const std::string name = "N" + std::to_string((seed >> 8) % static_cast<unsigned>(names));
        // The remainder keeps DEX within a byte, so numbers come round again after 251 records:
        // record 251 has DEX 0, as record 0 has.
        Bytes r = charRecord(name, {static_cast<unsigned char>(i % 251)});
        // Hits records 3, 10, 17 and so on. The name was drawn before the slot is marked, so a
        // deletion does not shift the names that follow.
        if (i % 7 == 3) r = deletedCopy(r);
        contents.insert(contents.end(), r.begin(), r.end());
    }
    return contents;
}

// Names that differ in one byte at every place of the 15, in bytes on both sides of 127,
// and every prefix of one of them, in a shuffled order: the sort looks at each byte.
Bytes namesAlikeButForOneByte() {
    const std::string base = "ABCDEFGHIJKLMNO";
    std::vector<std::string> names;
    // Lengths 0 to 15 give 16 names, the empty one and the whole base among them.
    for (std::size_t length = 0; length <= base.size(); ++length) names.push_back(base.substr(0, length));
    for (std::size_t at = 0; at < base.size(); ++at)
        for (const unsigned char byte : {0x01, 0x41, 0x7F, 0x80, 0xFF}) {
            // 15 places with 5 bytes each add 75 names, 91 in all. One is a repeat: 0x41 is 'A',
            // so at place 0 it gives the base again, and DEX shows which of the two was kept.
            std::string name = base;
            name[at] = static_cast<char>(byte);
            names.push_back(name);
        }
    static_assert(std::gcd(37, 16 + 15 * 5) == 1, "stepping by 37 meets every name once");
    Bytes contents = charFileHeader();
    for (std::size_t i = 0; i < names.size(); ++i) {
        // 37 and 91 share no factor, so the indexes 0, 37, 74, 20 and so on reach each name once
        // without a random generator.
        const Bytes r = charRecord(names[i * 37 % names.size()], {static_cast<unsigned char>(i)});
        contents.insert(contents.end(), r.begin(), r.end());
    }
    return contents;
}

TEST_F(CharFileTest, OpeningListsWhatInsertingEachRecordInTurnWould) {
    const int full = objects::TCollection::MAXCOLLECTIONSIZE;
    // The two records added at the end sort at or near the front, but come when the roster is
    // meant to be full already. Sorting the whole file first and cutting it afterwards would
    // wrongly let them in.
    Bytes fullThenEarlierNames = shuffledFile(full + 4'000, 1'000'000, 7);
    for (const Bytes& r : {charRecord("A", {1}), charRecord("N1", {2})})
        fullThenEarlierNames.insert(fullThenEarlierNames.end(), r.begin(), r.end());
    const struct {
        const char* what;
        Bytes contents;
        int limit, delta;
    } cases[] = {
        {"unsorted, with repeated names and deleted slots",
         joinRecords({charFileHeader(), charRecord("Zed", {1}), charRecord("ann", {2}), charRecord("Ann", {3}),
                      deletedCopy(charRecord("Bob")), charRecord("Zed", {4}), charRecord("Ann", {5}),
                      charRecord("Zed ", {6}), charRecord("", {7}), charRecord("", {8})}),
         100, 20},
        {"many repeats: fewer names than fit", shuffledFile(40'000, 9'000, 1), 100, 20},
        {"more names than fit", shuffledFile(60'000, 50'000, 2), 100, 20},
        {"full, then names that would sort first", fullThenEarlierNames, 100, 20},
        {"a roster that never grows", shuffledFile(50, 10, 3), 4, 0},
        {"names alike but for one byte", namesAlikeButForOneByte(), 200, 20},
    };
    // Each case has its own roster because limit and delta differ; with 4 and 0 it stays at four
    // names. SCOPED_TRACE adds the case's name to a failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        tracker::TCHARLIST own(c.limit, c.delta);
        dir.write("HEROES.CHR", c.contents);
        ASSERT_EQ(file.read(dir.file("HEROES.CHR"), own), ReadResult::opened);
        EXPECT_EQ(listingOf(own, file.listIsCut()), insertedOneAtATime(c.contents, c.limit, c.delta));
        // The reference passes an empty path to fromRecord and Listing leaves FILENAME out, so the
        // path is checked separately here.
        own.forEach([&](const tracker::TCHARACTER& ch) { EXPECT_EQ(ch.FILENAME, dir.file("HEROES.CHR")); });
    }
}

}  // namespace
}  // namespace charfiles
