/*
 * Checks the path helpers through tables of inputs and expected strings: expanding to an absolute
 * path, splitting and joining, and choosing the settings directory. Most cases are pure text and
 * need no such files on disk. The current directory and the program's own path come from the
 * running process, so those tests compare the helpers with each other instead of with fixed
 * strings.
 */
#include "platform/dos/paths.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

TEST(Paths, ExpandTable) {
    struct Case {
        const char* path;
        const char* base;
        const char* expanded;
    };
    // "../x/./y.CHR" from /home/gm drops gm for "..", skips ".", and gives /home/x/y.CHR. Going up
    // from the root stays at the root, and letter case is kept.
    const Case cases[] = {
        {"HEROES.CHR", "/home/gm", "/home/gm/HEROES.CHR"},
        {"./Heroes.chr", "/home/gm", "/home/gm/Heroes.chr"},
        {"../x/./y.CHR", "/home/gm", "/home/x/y.CHR"},
        {"/a//b/../c/", "/ignored", "/a/c"},
        {"../../..", "/a", "/"},
        {"", "/home/gm", "/home/gm"},
        {".", "/", "/"},
        {"Mixed/CASE.Grp", "/Base", "/Base/Mixed/CASE.Grp"},
    };
    for (const auto& c : cases) EXPECT_EQ(dos::expandPath(c.path, c.base), c.expanded) << c.path;
}

TEST(Paths, ExpandAgainstCurrentDirectory) {
    EXPECT_EQ(dos::expandPath("X.CHR"), dos::currentDirectory() + "/X.CHR");
}

TEST(Paths, SplitTable) {
    struct Case {
        const char* path;
        const char* dir;
        const char* name;
        const char* ext;
    };
    // The extension starts at the last dot of the file name, so a dot in a directory or at the
    // front of the name does not count.
    const Case cases[] = {
        {"/home/gm/HEROES.CHR", "/home/gm/", "HEROES", ".CHR"},
        {"HEROES.CHR", "", "HEROES", ".CHR"},
        {"/home/gm/README", "/home/gm/", "README", ""},
        {"/a.b/team", "/a.b/", "team", ""},
        {"my.team.grp", "", "my.team", ".grp"},
        {"/x/.profile", "/x/", ".profile", ""},
        {"/x/", "/x/", "", ""},
    };
    for (const auto& c : cases) {
        auto parts = dos::splitPath(c.path);
        EXPECT_EQ(parts.dir, c.dir) << c.path;
        EXPECT_EQ(parts.name, c.name) << c.path;
        EXPECT_EQ(parts.ext, c.ext) << c.path;
        EXPECT_EQ(parts.dir + parts.name + parts.ext, c.path);
    }
    EXPECT_EQ(dos::joinPath("/a", "B.CFG"), "/a/B.CFG");
    EXPECT_EQ(dos::joinPath("/a/", "B.CFG"), "/a/B.CFG");
    EXPECT_EQ(dos::joinPath("", "B.CFG"), "B.CFG");
}

TEST(Paths, ProgramDirectoryHoldsTheTestProgram) {
    std::string exe = dos::programPath();
    ASSERT_FALSE(exe.empty());
    // Only the name part is joined, so this relies on the test program having no extension.
    EXPECT_EQ(dos::programDirectory() + "/" + dos::splitPath(exe).name, exe);
    EXPECT_EQ(::access(exe.c_str(), X_OK), 0);
}

TEST(Paths, SettingsDirectoryRule) {
    struct Case {
        bool writable;
        const char* xdg;
        const char* home;
        const char* expected;
    };
    // A writable program directory wins over both variables. Otherwise an absolute xdg comes
    // first, then home, and with neither the program directory is the last resort.
    const Case cases[] = {
        {true, "/cfg", "/home/gm", "/usr/games"},
        {false, "/cfg", "/home/gm", "/cfg/vorn"},
        {false, "", "/home/gm", "/home/gm/.config/vorn"},
        {false, "relative/cfg", "/home/gm", "/home/gm/.config/vorn"},  // XDG ignores relative
        {false, "", "", "/usr/games"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dos::chooseSettingsDirectory("/usr/games", c.writable, c.xdg, c.home, "vorn"), c.expected)
            << c.writable << " " << c.xdg << " " << c.home;
}

}  // namespace
