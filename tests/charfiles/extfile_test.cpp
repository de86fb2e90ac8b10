// The ".EXT" beside a character file: where it is, and profiles by record number.
#include "charfiles/extfile.h"

#include <gtest/gtest.h>

#include "platform/dos/runtime_error.h"
#include "support/scratch_dir.h"

namespace charfiles {
namespace {

using testing_support::ScratchDir;

TEST(ExtFile, PathIsBesideTheCharacterFile) {
    // Only an extension in the last part of the path is replaced. The dot in "v1.2" belongs to a
    // directory, so "GROUP" simply gains ".EXT". The base name keeps its case.
    EXPECT_EQ(extPathFor("/games/HEROES.CHR"), "/games/HEROES.EXT");
    EXPECT_EQ(extPathFor("/games/heroes.chr"), "/games/heroes.EXT");
    EXPECT_EQ(extPathFor("/games/v1.2/GROUP"), "/games/v1.2/GROUP.EXT");
}

// One stat and one power are enough to tell the profiles apart.
CHAREXTENDEDTYPE profile(std::uint8_t str, const std::string& power) {
    CHAREXTENDEDTYPE p;
    p.STATS[0] = str;
    p.POWERS[0] = power;
    return p;
}

TEST(ExtFile, WritesAppendOrOverwriteAndReadsStopAtTheEnd) {
    ScratchDir dir;
    ASSERT_FALSE(createExtFile(dir.file("HEROES.EXT")));
    ExtFile ext;
    ASSERT_FALSE(ext.open(dir.file("heroes.ext")));

    // NOPROFILE asks for a new record at the end, and the result is its number. A real number
    // overwrites that record and comes back unchanged.
    EXPECT_EQ(ext.write(profile(10, "Flight"), NOPROFILE), 1);  // after the placeholder
    EXPECT_EQ(ext.write(profile(20, "Blast"), NOPROFILE), 2);
    EXPECT_EQ(ext.write(profile(30, "Armor"), 1), 1);
    EXPECT_EQ(ext.read(1), profile(30, "Armor"));
    EXPECT_EQ(ext.read(2), profile(20, "Blast"));
    // A number past the end and a negative one both give no value, not an error.
    EXPECT_FALSE(ext.read(3).has_value());
    EXPECT_FALSE(ext.read(-2).has_value());
    ext.close();

    const auto bytes = dir.read("HEROES.EXT");
    ASSERT_EQ(bytes.size(), 3u * 1910);
    // Record 1 starts at byte 1910 with STATS[0]; its first power begins 20 bytes further on.
    EXPECT_EQ(bytes[1910], 30);
    EXPECT_EQ(bytes[1910 + 20], 5);  // length of "Armor"
}

TEST(ExtFile, APartialLastRecordIsNotAProfile) {
    ScratchDir dir;
    dir.write("X.EXT", std::vector<unsigned char>(1910 + 100, 1));
    ExtFile ext;
    ASSERT_FALSE(ext.open(dir.file("X.EXT")));
    // The first 1910 bytes make record 0 whole; the 100 after them are too few for record 1.
    EXPECT_TRUE(ext.read(0).has_value());
    EXPECT_FALSE(ext.read(1).has_value());
}

TEST(ExtFile, MissingFileIsReportedNotFatal) {
    ScratchDir dir;
    ExtFile ext;
    EXPECT_TRUE(ext.open(dir.file("NONE.EXT")).failed());
    EXPECT_THROW(ext.read(0), dos::RuntimeError);  // reading a file never opened stops
}

}  // namespace
}  // namespace charfiles
