// The tracker in a real terminal: the About box, the desktop, a segment step, Quit, and
// the chat logs of the working directory gone afterwards.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/tmux_session.h"
#include "support/tracker_terminal.h"

using vorn_test::passAboutBox;
using vorn_test::TmuxSession;
using vorn_test::trackerOptions;
using vorn_test::trackerPath;

namespace {

// Processor time the process has used so far, in seconds.
double cpuSeconds(int pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    // After the name: state is field 3; utime and stime are fields 14 and 15.
    for (int n = 3; n <= 15 && fields >> field; ++n)
        if (n >= 14) ticks += std::stol(field);
    return static_cast<double>(ticks) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

}  // namespace

TEST(TrackerEndToEnd, WaitsWithoutSpinningWhileTheClockRuns) {
    TmuxSession t({trackerPath()}, trackerOptions());
    ASSERT_TRUE(passAboutBox(t)) << t.dump();
    ASSERT_TRUE(t.waitForText("Characters Acting")) << t.dump();
    const int pid = t.pid();
    ASSERT_GT(pid, 0);
    const std::string clockBefore = t.row(0).substr(t.row(0).size() - 8);
    const double before = cpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_LT(cpuSeconds(pid) - before, 0.3);
    EXPECT_NE(t.row(0).substr(t.row(0).size() - 8), clockBefore) << t.dump();
    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0);
}

// Chat files the run did not write (an unrelated KEEP.CHT, an earlier chat) outlive it.
TEST(TrackerEndToEnd, StartsStepsAndQuitsKeepingChatFilesItDidNotWrite) {
    TmuxSession t({trackerPath()}, trackerOptions({{"KEEP.CHT", "x"}, {"b.cht", "y"}, {"keep.txt", "z"}}));

    ASSERT_TRUE(passAboutBox(t)) << t.dump();
    EXPECT_NE(t.row(0).find("≡  File  Characters  Group  Link  Options  Help"), std::string::npos) << t.dump();
    EXPECT_TRUE(t.waitForText("Characters Acting")) << t.dump();
    EXPECT_TRUE(t.waitForText("Segment: 12  Turn:  0")) << t.dump();

    t.sendKeys({"Right"});
    EXPECT_TRUE(t.waitForText("Segment:  1  Turn:  1")) << t.dump();

    t.sendKeys({"M-q"});
    EXPECT_EQ(t.waitForExit(), 0) << t.dump();
    for (const char* name : {"KEEP.CHT", "b.cht", "keep.txt"})
        EXPECT_TRUE(std::filesystem::exists(t.dir() / name)) << name;
}
