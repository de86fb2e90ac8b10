// Extended profiles: finding a character's record, the Edit dialog's texts, storing.
#include "charfiles/profiles.h"

#include <gtest/gtest.h>

#include "support/profile_files.h"

namespace charfiles {
namespace {

using namespace testing_support;

// HEROES.EXT holds a blank record 0 and numberedProfile(0) as record 1. Key 1 therefore finds a
// profile, key 2 points one past the last record and counts as corrupted, and so does -7, because
// -1 is the one negative key that means no profile. VILLAINS.CHR has no .EXT beside it.
TEST(ReadProfile, EachWayOfFindingARecord) {
    ScratchDir dir;
    dir.write("HEROES.EXT", extImage({CHAREXTENDEDTYPE{}, numberedProfile(0)}));
    struct Case {
        std::string file;
        std::int16_t key;
        ProfileStatus status;
    };
    for (const Case& c : {Case{"HEROES.CHR", 1, ProfileStatus::found}, Case{"HEROES.CHR", -1, ProfileStatus::noProfile},
                          Case{"HEROES.CHR", 2, ProfileStatus::corrupted}, Case{"HEROES.CHR", -7, ProfileStatus::corrupted},
                          Case{"heroes.chr", 1, ProfileStatus::found}, Case{"VILLAINS.CHR", 1, ProfileStatus::cannotOpen}}) {
        const auto lookup = READPROFILE(*combatant(dir, c.file, "Hawk", c.key));
        EXPECT_EQ(lookup.status, c.status) << c.file << " " << c.key;
        // A lookup that fails must hand back a blank profile, so a caller never sees half-read
        // data.
        EXPECT_EQ(lookup.profile, c.status == ProfileStatus::found ? numberedProfile(0) : CHAREXTENDEDTYPE{});
    }
    // The path reported is the one formed from the character's own file.
    EXPECT_EQ(READPROFILE(*combatant(dir, "VILLAINS.CHR", "Hawk", 1)).path, dir.file("VILLAINS.EXT"));
}

TEST(ProfileData, NumbersAreTypedTextsKeptToTheirLowByte) {
    PROFILEDATA data = toProfileData(numberedProfile(0));
    EXPECT_EQ(data.STATS[0], "  1");
    EXPECT_EQ(data.POWERS[19], "Power 20");
    struct Case {
        const char* text;
        std::uint8_t stored;
    };
    // Values wrap modulo 256: 300 - 256 = 44, and -1 becomes 255. Text without a number, or no
    // text, gives 0. Leading spaces are skipped, which the padded form "  1" from toProfileData
    // needs to survive the way back.
    for (const Case& c : {Case{"300", 44}, Case{"abc", 0}, Case{"", 0}, Case{" 12", 12}, Case{"255", 255}, Case{"-1", 255}}) {
        data.STATS[3] = c.text;
        EXPECT_EQ(fromProfileData(data).STATS[3], c.stored) << c.text;
    }
}

TEST(ProfileData, PowersBeyondTheDialogAreClearedByEditing) {
    const CHAREXTENDEDTYPE edited = fromProfileData(toProfileData(numberedProfile(0)));
    EXPECT_EQ(edited.POWERS[19], "Power 20");
    // The record has 25 powers but the trip through PROFILEDATA carries 20, so entries 20 to 24
    // come back empty even when nothing was typed.
    for (std::size_t i = 20; i < 25; ++i) EXPECT_EQ(edited.POWERS[i], "") << i;
    EXPECT_EQ(edited.DISADS, numberedProfile(0).DISADS);
}

struct StoreFixture : ::testing::Test {
    void SetUp() override {
        // Hawk starts without a profile, while Mole already points at record 1 of the .EXT.
        dir.write("HEROES.CHR", charImage({{"Hawk", -1}, {"Mole", 1}}));
        dir.write("HEROES.EXT", extImage({CHAREXTENDEDTYPE{}, numberedProfile(0)}));
    }
    ScratchDir dir;
    CharFile current;  // none open unless a test opens one
};

TEST_F(StoreFixture, AProfileIsAppendedOnceAndThenOverwritten) {
    auto hawk = combatant(dir, "HEROES.CHR", "Hawk", NOPROFILE);
    // Records 0 and 1 are taken, so the first store appends record 2 and puts that number into
    // CHARKEY. The second store finds key 2 and overwrites, which keeps the file at three records.
    ASSERT_EQ(STOREPROFILE(*hawk, numberedProfile(10), current), StoreOutcome::stored);
    EXPECT_EQ(hawk->CHARKEY, 2);
    ASSERT_EQ(STOREPROFILE(*hawk, numberedProfile(20), current), StoreOutcome::stored);
    EXPECT_EQ(hawk->CHARKEY, 2);

    const Bytes ext = dir.read("HEROES.EXT");
    ASSERT_EQ(ext.size(), 3u * CHAREXTENDEDTYPE::SIZE);
    const Bytes record(ext.begin() + 2 * CHAREXTENDEDTYPE::SIZE, ext.end());
    EXPECT_EQ(record, extImage({numberedProfile(20)}));
    // The character file, not open as the current one, took the new key.
    EXPECT_EQ(storedKey(dir.read("HEROES.CHR"), 1), 2);
    // Mole's record must keep its own key when Hawk's is rewritten.
    EXPECT_EQ(storedKey(dir.read("HEROES.CHR"), 2), 1);
}

TEST_F(StoreFixture, TheCurrentFileTakesTheKeyThroughItsOwnRewrite) {
    tracker::TCHARLIST roster(10, 5);
    ASSERT_EQ(current.read(dir.file("HEROES.CHR"), roster), ReadResult::opened);
    auto hawk = combatant(dir, "HEROES.CHR", "Hawk", NOPROFILE);
    // The character has to name the open file for the store to treat that file as its own.
    hawk->FILENAME = current.path();
    ASSERT_EQ(STOREPROFILE(*hawk, numberedProfile(10), current), StoreOutcome::stored);
    // Close first, so the bytes are read after the open file has finished with them.
    current.close();
    EXPECT_EQ(storedKey(dir.read("HEROES.CHR"), 1), 2);
}

TEST_F(StoreFixture, WithoutAnExtNothingIsWritten) {
    dir.write("VILLAINS.CHR", charImage({{"Hawk", -1}}));
    auto hawk = combatant(dir, "VILLAINS.CHR", "Hawk", NOPROFILE);
    EXPECT_EQ(STOREPROFILE(*hawk, numberedProfile(10), current), StoreOutcome::cannotOpen);
    // The key stays NOPROFILE in memory and on disk, so nothing points at a record that was not
    // written.
    EXPECT_EQ(hawk->CHARKEY, NOPROFILE);
    EXPECT_EQ(dir.read("VILLAINS.CHR"), charImage({{"Hawk", -1}}));
}

}  // namespace
}  // namespace charfiles
