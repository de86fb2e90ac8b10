// From the command line to the four paths of a conversion.
#include "migrate/arguments.h"

#include <gtest/gtest.h>

#include <vector>

namespace migrate {
namespace {

// One command line and its outcome; the expected paths count only when usable is true.
struct Case {
    std::vector<std::string> args;
    bool usable;
    MIGRATIONPATHS expected;
};

// With one name the output goes to VORNCHR.TMP and VORNEXT.TMP beside the input and INPLACE is
// set; with two, the second names the output. A missing extension becomes .CHR, and the companion
// file swaps the extension for .EXT, so NEW.DAT pairs with NEW.EXT.
TEST(FormPaths, TableOfArguments) {
    const std::vector<Case> cases = {
        {{"OLD"}, true, {"/d/OLD.CHR", "/d/OLD.EXT", "/d/VORNCHR.TMP", "/d/VORNEXT.TMP", true}},
        {{"OLD.CHR"}, true, {"/d/OLD.CHR", "/d/OLD.EXT", "/d/VORNCHR.TMP", "/d/VORNEXT.TMP", true}},
        {{"old.chr"}, true, {"/d/old.chr", "/d/old.EXT", "/d/VORNCHR.TMP", "/d/VORNEXT.TMP", true}},
        {{"../e/Old"}, true, {"/e/Old.CHR", "/e/Old.EXT", "/e/VORNCHR.TMP", "/e/VORNEXT.TMP", true}},
        {{"OLD", "NEW"}, true, {"/d/OLD.CHR", "/d/OLD.EXT", "/d/NEW.CHR", "/d/NEW.EXT", false}},
        {{"OLD", "NEW.DAT"}, true, {"/d/OLD.CHR", "/d/OLD.EXT", "/d/NEW.DAT", "/d/NEW.EXT", false}},
        {{"/x/OLD.CHR", "sub/New"}, true,
         {"/x/OLD.CHR", "/x/OLD.EXT", "/d/sub/New.CHR", "/d/sub/New.EXT", false}},
        {{}, false, {}},
        {{"OLD.TXT"}, false, {}},
        {{"OLD."}, false, {}},
        {{"OLD", "NEW", "MORE"}, false, {}},
        {{""}, false, {}},
        {{"OLD", ""}, false, {}},
    };
    for (const auto& c : cases) {
        std::string shown;
        // The quotes keep an empty argument visible in a failure message.
        for (const auto& a : c.args) shown += "'" + a + "' ";
        // Relative names are resolved against /d, so ../e/Old becomes /e/Old, while /x/OLD.CHR
        // stays as given.
        const auto paths = formPaths(c.args, "/d");
        ASSERT_EQ(paths.has_value(), c.usable) << shown;
        // A refused command line has no paths to compare.
        if (!paths) continue;
        EXPECT_EQ(paths->FILENAMEIN, c.expected.FILENAMEIN) << shown;
        EXPECT_EQ(paths->FILEEXTIN, c.expected.FILEEXTIN) << shown;
        EXPECT_EQ(paths->FILENAMEOUT, c.expected.FILENAMEOUT) << shown;
        EXPECT_EQ(paths->FILEEXTOUT, c.expected.FILEEXTOUT) << shown;
        EXPECT_EQ(paths->INPLACE, c.expected.INPLACE) << shown;
    }
}

}  // namespace
}  // namespace migrate
