// The tracker in a real terminal without sixel images: Alt+X shows the sample file's
// profile on the text screen, page by page, and the desktop comes back.
#include <gtest/gtest.h>

#include <string>

#include "support/file_text.h"
#include "support/tracker_terminal.h"

using testing_support::fileText;
using namespace vorn_test;

namespace {

const std::string kExamples = std::string(VORN_SOURCE_DIR) + "/examples/";

}  // namespace

// Each key is sent only after the text of the screen it acts on has appeared; ASSERT stops the
// test there, since later keys would otherwise reach the wrong screen.
TEST(ProfileEndToEnd, AltXShowsTheTextScreenInATerminalWithoutImages) {
    // Both sample files are supplied to the session under the names used here, the .EXT beside its
    // .CHR.
    TmuxSession t({trackerPath()}, trackerOptions({{"HEROES.CHR", fileText(kExamples + "HEROES.CHR")},
                                                  {"HEROES.EXT", fileText(kExamples + "HEROES.EXT")}}));
    ASSERT_TRUE(passAboutBox(t)) << t.dump();

    ASSERT_TRUE(openCharacterFile(t, "HEROES.CHR")) << t.dump();
    t.sendKeys({"F8"});
    ASSERT_TRUE(t.waitForText("Load Characters")) << t.dump();
    t.sendKeys({"Enter", "Escape"});
    ASSERT_TRUE(t.waitForTextGone("Load Characters")) << t.dump();

    t.sendKeys({"M-x"});
    ASSERT_TRUE(t.waitForText("Select Character")) << t.dump();
    t.sendKeys({"Enter"});
    ASSERT_TRUE(t.waitForText("Hit Any Key to Continue")) << t.dump();
    EXPECT_TRUE(t.waitForText("Characteristics")) << t.dump();
    EXPECT_TRUE(t.waitForText("Disadvantages")) << t.dump();
    EXPECT_NE(t.row(0).find("╔═"), std::string::npos) << t.dump();
    t.sendKeys({"Enter"});
    // The two spaces after the colon matter: they tell this page from the next, whose heading is
    // matched with one.
    ASSERT_TRUE(t.waitForText("Powers:  ")) << t.dump();
    t.sendKeys({"Enter"});
    // This wait must come first, because "Powers: " is also found inside "Powers:  " and would
    // match the old page at once.
    ASSERT_TRUE(t.waitForTextGone("Powers:  ")) << t.dump();
    EXPECT_TRUE(t.waitForText("Powers: ")) << t.dump();
    t.sendKeys({"Enter"});
    // The third key after the first page leaves the profile, and the tracker's own screen must
    // return.
    ASSERT_TRUE(t.waitForTextGone("Hit Any Key to Continue")) << t.dump();
    EXPECT_TRUE(t.waitForText("Characters Acting")) << t.dump();

    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
}
