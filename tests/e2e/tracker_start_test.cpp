// The tracker in a real terminal: the About box, the desktop, a segment step, Quit, and
// the chat logs of the working directory gone afterwards.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/tmux_session.h"

using vorn_test::TmuxSession;

namespace {

const std::string kTracker = std::string(VORN_BIN_DIR) + "/VORN2_0B";

}  // namespace

TEST(TrackerEndToEnd, StartsStepsAndQuitsDeletingTheChatLogs) {
    TmuxSession::Options options;
    options.env = {"VORN_SOUND=none"};
    options.files = {{"a.cht", "x"}, {"B.CHT", "y"}, {"keep.txt", "z"}};
    TmuxSession t({kTracker}, options);

    ASSERT_TRUE(t.waitForText("VORN Ver 2.0")) << t.dump();
    EXPECT_NE(t.row(0).find("≡  File  Characters  Group  Link  Options  Help"), std::string::npos) << t.dump();
    t.sendKeys({"Enter"});
    ASSERT_TRUE(t.waitForTextGone("VORN Ver 2.0")) << t.dump();
    EXPECT_TRUE(t.waitForText("Characters Acting")) << t.dump();
    EXPECT_TRUE(t.waitForText("Segment: 12  Turn:  0")) << t.dump();

    t.sendKeys({"Right"});
    EXPECT_TRUE(t.waitForText("Segment:  1  Turn:  1")) << t.dump();

    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
    EXPECT_FALSE(std::filesystem::exists(t.dir() / "a.cht"));
    EXPECT_FALSE(std::filesystem::exists(t.dir() / "B.CHT"));
    EXPECT_TRUE(std::filesystem::exists(t.dir() / "keep.txt"));
}
