// The tracker in a real terminal: a character file opened through the file dialog and
// one of its characters loaded into the fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/char_record.h"
#include "support/file_text.h"
#include "support/tmux_session.h"
#include "support/tracker_terminal.h"

using testing_support::asText;
using testing_support::charFileHeader;
using testing_support::charRecord;
using testing_support::fileText;
using vorn_test::openFileDialog;
using vorn_test::passAboutBox;
using vorn_test::TmuxSession;
using vorn_test::trackerOptions;
using vorn_test::trackerPath;

namespace {

// A character with the given DEX and SPD and the rest of its numbers fixed.
std::string record(const std::string& name, unsigned char dex, unsigned char spd) {
    return asText(charRecord(name, {dex, spd, 5, 4, 3, 30, 25}));
}

}  // namespace

TEST(OpenFileEndToEnd, OpensAFileFromTheDialogAndLoadsACharacter) {
    const std::string file = asText(charFileHeader()) + record("Zed", 9, 3) + record("Ann", 14, 4);
    TmuxSession t({trackerPath()}, trackerOptions({{"heroes.chr", file}, {"notes.txt", "x"}}));
    ASSERT_TRUE(passAboutBox(t)) << t.dump();

    ASSERT_TRUE(openFileDialog(t)) << t.dump();
    EXPECT_TRUE(t.waitForText("heroes.chr")) << t.dump();  // "*.CHR" ignores case
    EXPECT_EQ(t.dump().find("notes.txt"), std::string::npos) << t.dump();
    t.sendText("HEROES.CHR");  // replaces the wildcard; the name matches ignoring case
    t.sendKeys({"Enter"});
    ASSERT_TRUE(t.waitForTextGone("Open a File")) << t.dump();

    t.sendKeys({"F8"});
    ASSERT_TRUE(t.waitForText("Load Characters")) << t.dump();
    EXPECT_TRUE(t.waitForText("Zed")) << t.dump();
    t.sendKeys({"Enter"});  // Ann, the first by name
    t.sendKeys({"Escape"});
    ASSERT_TRUE(t.waitForTextGone("Load Characters")) << t.dump();
    EXPECT_TRUE(t.waitForText("Ann                14    4")) << t.dump();
    EXPECT_EQ(t.dump().find("Zed"), std::string::npos) << t.dump();

    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
    EXPECT_EQ(fileText(t.dir() / "heroes.chr"), file);
}
