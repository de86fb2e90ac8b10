// The tracker in a real terminal: a character file opened through the file dialog and
// one of its characters loaded into the fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/file_text.h"
#include "support/tmux_session.h"

using testing_support::fileText;
using vorn_test::TmuxSession;

namespace {

const std::string kTracker = std::string(VORN_BIN_DIR) + "/VORN2_0B";

// One 28-byte record: the name (length byte and 15 positions), DEX, SPD, OCV, DCV, ECV,
// STUN, END, three zero bytes and CHARKEY -1.
std::string record(const std::string& name, unsigned char dex, unsigned char spd) {
    std::string r(28, '\0');
    r[0] = static_cast<char>(name.size());
    r.replace(1, name.size(), name);
    const unsigned char stats[7] = {dex, spd, 5, 4, 3, 30, 25};
    for (int i = 0; i < 7; ++i) r[16 + i] = static_cast<char>(stats[i]);
    r[26] = r[27] = '\xFF';
    return r;
}

std::string header() {
    std::string h(28, '\0');
    h[0] = 15;
    h.replace(1, 15, std::string(15, ' '));
    h[16] = 2;
    return h;
}

}  // namespace

TEST(OpenFileEndToEnd, OpensAFileFromTheDialogAndLoadsACharacter) {
    const std::string file = header() + record("Zed", 9, 3) + record("Ann", 14, 4);
    TmuxSession::Options options;
    options.env = {"VORN_SOUND=none"};
    options.files = {{"heroes.chr", file}, {"notes.txt", "x"}};
    TmuxSession t({kTracker}, options);
    ASSERT_TRUE(t.waitForText("VORN Ver 2.0")) << t.dump();
    t.sendKeys({"Enter"});
    ASSERT_TRUE(t.waitForTextGone("VORN Ver 2.0")) << t.dump();

    t.sendKeys({"M-f"});
    ASSERT_TRUE(t.waitForText("Change Directory...")) << t.dump();
    t.sendKeys({"o"});
    ASSERT_TRUE(t.waitForText("Open a File")) << t.dump();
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
