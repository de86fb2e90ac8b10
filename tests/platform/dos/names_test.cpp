/*
 * Exercises file name handling in the DOS manner on a file system that distinguishes case.
 * Wildcards, extensions and path look-ups ignore case, and a look-up returns the spelling found on
 * disk. Searching, deleting and renaming are tried on real files in a scratch directory, with
 * subdirectories whose names also match, to show that files and directories are kept apart.
 * Failures come back as error values, which test as true when something went wrong.
 */
#include "platform/dos/names.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/scratch_dir.h"

using testing_support::ScratchDir;

namespace {

TEST(Names, WildcardTable) {
    struct Case {
        const char* name;
        const char* pattern;
        bool match;
    };
    // A question mark takes exactly one character and a star any number, including none. The last
    // row has many stars and no c to find, so a matcher that tried every split would take very
    // long over it.
    const Case cases[] = {
        {"HEROES.CHR", "*.CHR", true},
        {"heroes.chr", "*.CHR", true},
        {"heroes.Chr", "*.chr", true},
        {"heroes.chrx", "*.CHR", false},
        {"HEROES.EXT", "*.CHR", false},
        {"my.team.chr", "*.CHR", true},
        {"CHR", "*.CHR", false},
        {"README", "*.*", true},  // DOS: "*.*" also takes names without extension
        {"a.b", "*.*", true},
        {"NOTE", "NOTE.*", true},
        {"NOTES", "NOTE.*", false},
        {"A1.CHT", "A?.CHT", true},
        {"A.CHT", "A?.CHT", false},
        {"AB1.CHT", "A?.CHT", false},
        {"x", "*", true},
        {"", "*", true},
        {"abc", "a*b*c", true},
        {"aXbYc", "a*b*c", true},
        {"acb", "a*b*c", false},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*c", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dos::matchesWildcard(c.name, c.pattern), c.match) << c.name << " ~ " << c.pattern;
}

TEST(Names, SameNameAndExtensionIgnoreCase) {
    EXPECT_TRUE(dos::sameName("VORN.CFG", "vorn.cfg"));
    EXPECT_FALSE(dos::sameName("VORN.CFG", "VORN.CF"));
    EXPECT_TRUE(dos::hasExtension("/x/y/Team.grp", ".GRP"));
    // A dot in a directory name must not count as the file's extension.
    EXPECT_FALSE(dos::hasExtension("/x.grp/team", ".GRP"));
    EXPECT_FALSE(dos::hasExtension("GRP", ".GRP"));
}

TEST(Names, FindExistingMatchesEachComponentIgnoringCase) {
    ScratchDir dir;
    ::mkdir(dir.file("Games").c_str(), 0755);
    dir.write("Games/heroes.chr", {1});
    // Both the directory and the file differ in case, so each part of the path has to be looked up
    // by itself.
    EXPECT_EQ(dos::findExisting(dir.file("GAMES/HEROES.CHR")), dir.file("Games/heroes.chr"));
    EXPECT_EQ(dos::findExisting(dir.file("Games/heroes.chr")), dir.file("Games/heroes.chr"));
    EXPECT_EQ(dos::findExisting(dir.file("games/VILLAINS.CHR")), std::nullopt);
    EXPECT_TRUE(dos::fileExists(dir.file("games/Heroes.CHR")));
    EXPECT_FALSE(dos::fileExists(dir.file("games")));  // a directory is not a file
    EXPECT_EQ(dos::existingDirectory(dir.file("GAMES")), dir.file("Games"));
    EXPECT_EQ(dos::existingDirectory(dir.file("games/heroes.chr")), "");  // a file is not a directory
    // An exact match wins over another spelling.
    dir.write("Games/HEROES.CHR", {2});
    // Both spellings exist now, so the answer must not depend on the order in which the directory
    // lists them.
    EXPECT_EQ(dos::findExisting(dir.file("Games/heroes.chr")), dir.file("Games/heroes.chr"));
}

TEST(Names, PrintableTextShowsControlBytesAsQuestionMarks) {
    EXPECT_EQ(dos::printableText("Hawk"), "Hawk");
    // The explicit length of 9 keeps the final zero byte, which a plain C string would lose. ESC,
    // newline, DEL and zero each become one question mark, so the length is unchanged.
    EXPECT_EQ(dos::printableText(std::string("A\x1b[2J\nB\x7f\x00", 9)), "A?[2J?B??");
    EXPECT_EQ(dos::printableText("\x82t\xe9"), "\x82t\xe9");  // PC characters above 127 stay
}

TEST(Names, SearchListsMatchesSortedAndSkipsHidden) {
    ScratchDir dir;
    for (const char* name : {"b.chr", "A.CHR", "c.ext", ".hidden.chr"}) dir.write(name, {0});
    ::mkdir(dir.file("Sub.chr").c_str(), 0755);

    auto files = dos::searchDirectory(dir.path(), "*.CHR", dos::SearchFor::files);
    ASSERT_FALSE(files.error);
    // c.ext fails the pattern, .hidden.chr is skipped although it matches, and Sub.chr is a
    // directory.
    ASSERT_EQ(files.value.size(), 2u);
    EXPECT_EQ(files.value[0].name, "A.CHR");
    EXPECT_EQ(files.value[1].name, "b.chr");

    auto dirs = dos::searchDirectory(dir.path(), "*.*", dos::SearchFor::directories);
    ASSERT_EQ(dirs.value.size(), 1u);
    EXPECT_EQ(dirs.value[0].name, "Sub.chr");
    EXPECT_TRUE(dirs.value[0].isDirectory);

    // Two .chr files, c.ext and the directory; the hidden file and the entries . and .. are not
    // counted.
    EXPECT_EQ(dos::searchDirectory(dir.path(), "*", dos::SearchFor::both).value.size(), 4u);
    EXPECT_EQ(dos::searchDirectory(dir.file("none"), "*", dos::SearchFor::both).error.code,
              dos::ioFileNotFound);
}

TEST(Names, DeleteMatchingRemovesOnlyMatchingFiles) {
    ScratchDir dir;
    for (const char* name : {"one.cht", "TWO.CHT", "keep.txt"}) dir.write(name, {0});
    ::mkdir(dir.file("dir.cht").c_str(), 0755);
    auto result = dos::deleteMatching(dir.path(), "*.CHT");
    ASSERT_FALSE(result.error);
    // The value is the number of files removed. The directory dir.cht matches the pattern too, but
    // is neither counted nor deleted.
    EXPECT_EQ(result.value, 2);
    EXPECT_FALSE(dos::fileExists(dir.file("one.cht")));
    EXPECT_TRUE(dos::fileExists(dir.file("keep.txt")));
    EXPECT_TRUE(dos::findExisting(dir.file("dir.cht")).has_value());
}

TEST(Names, DeleteAndRenameFindNameIgnoringCase) {
    ScratchDir dir;
    dir.write("vornchr.tmp", {5});
    // The source is found although it is stored in lower case; the new name is taken as written.
    ASSERT_FALSE(dos::renameFile(dir.file("VORNCHR.TMP"), dir.file("NEW.CHR")));
    EXPECT_EQ(dir.read("NEW.CHR"), (std::vector<unsigned char>{5}));
    ASSERT_FALSE(dos::deleteFile(dir.file("new.chr")));
    EXPECT_FALSE(dos::fileExists(dir.file("NEW.CHR")));
    // Deleting it a second time is an error and not a silent success.
    EXPECT_EQ(dos::deleteFile(dir.file("NEW.CHR")).code, dos::ioFileNotFound);
}

}  // namespace
