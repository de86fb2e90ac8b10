// The tracker in a real terminal: a group saved from the sample fight, the fight cleared,
// and the group loaded back with its STUN as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_text.h"
#include "support/tmux_session.h"
#include "support/tracker_terminal.h"

using testing_support::fileText;
using vorn_test::openCharacterFile;
using vorn_test::passAboutBox;
using vorn_test::TmuxSession;
using vorn_test::trackerOptions;
using vorn_test::trackerPath;

namespace {

const std::string kSample = std::string(VORN_SOURCE_DIR) + "/examples/HEROES.CHR";

// Rows of the character lists: name, DEX, SPD, OCV, DCV, ECV, no flag, STUN, END.
const std::string kValor = "Captain Valor      20    4    7    7    5        40   60";
const std::string kUmbra = "Doctor Umbra       18    4    6    6    7        35   50";
const std::string kGrindstone = "Grindstone         11    2    4    3    2        70   80";

}  // namespace

TEST(GroupFileEndToEnd, SavesAGroupFromTheFightClearsAndLoadsItBack) {
    TmuxSession t({trackerPath()}, trackerOptions({{"HEROES.CHR", fileText(kSample)}}));
    ASSERT_TRUE(passAboutBox(t)) << t.dump();

    ASSERT_TRUE(openCharacterFile(t, "HEROES.CHR")) << t.dump();

    t.sendKeys({"F8"});
    ASSERT_TRUE(t.waitForText("Load Characters")) << t.dump();
    t.sendKeys({"Enter", "Enter", "Enter", "Escape"});  // the first three by name
    ASSERT_TRUE(t.waitForTextGone("Load Characters")) << t.dump();
    t.sendText("5");
    t.sendKeys({"M-s"});  // Captain Valor, first to act, takes 5 STUN
    ASSERT_TRUE(t.waitForText(kValor)) << t.dump();

    ASSERT_TRUE(saveGroupAs(t, {"Enter", "Down", "Enter", "Down", "Enter"}, "PARTY")) << t.dump();
    ASSERT_TRUE(clearAll(t, "Grindstone")) << t.dump();
    ASSERT_TRUE(loadGroup(t, "party.grp")) << t.dump();
    EXPECT_TRUE(t.waitForText(kValor)) << t.dump();
    EXPECT_TRUE(t.waitForText(kUmbra)) << t.dump();
    EXPECT_TRUE(t.waitForText(kGrindstone)) << t.dump();

    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
    // The list header and the duplicates flag, three entries of 107 bytes and their names.
    EXPECT_EQ(std::filesystem::file_size(t.dir() / "PARTY.GRP"), 9u + 3 * 107 + 13 + 12 + 10);
}
