// The tracker in a real xterm with its default settings (-ti vt340, so it shows sixel
// images): Alt keys reach the program, a letter outside ASCII still types that letter,
// Alt+X shows a character's profile as a picture and a key brings the desktop back, and
// afterwards, also when the tracker is ended by a signal, the terminal's Meta and Alt key
// modes are as they were. The screenshots are kept in the test's output folder.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/eventually.h"
#include "support/file_text.h"
#include "support/tracker_terminal.h"
#include "support/xterm_session.h"

using testing_support::eventually;
using testing_support::fileText;
using namespace vorn_test;

namespace {

const std::string kExamples = std::string(VORN_SOURCE_DIR) + "/examples/";

// The profile's background: the PC's blue (0000AA), which xterm's text colours lack (its
// blue is 0000EE). Sixel colours are percentages, so a level may be off by one or two.
constexpr Rgb kProfileBlue{0x00, 0x00, 0xAA};

std::size_t pixelsOf(const XwdImage& image, Rgb colour) {
    const auto near = [](int a, int b) { return std::abs(a - b) <= 3; };
    return static_cast<std::size_t>(std::count_if(image.pixels.begin(), image.pixels.end(), [&](Rgb p) {
        return near(p.r, colour.r) && near(p.g, colour.g) && near(p.b, colour.b);
    }));
}

// The tracker with the sample file in its directory; once it has ended, the terminal is
// asked how its Meta (1036) and Alt (1039) key modes are set.
XtermSession::Options xtermTrackerOptions() {
    XtermSession::Options options;
    options.env = {"VORN_SOUND=none"};
    options.files = {{"HEROES.CHR", fileText(kExamples + "HEROES.CHR")},
                     {"HEROES.EXT", fileText(kExamples + "HEROES.EXT")}};
    options.queryAfterExit = "\x1b[?1036$p\x1b[?1039$p";
    return options;
}

}  // namespace

TEST(XtermEndToEnd, AltKeysWorkAndAltXShowsTheGraphicProfile) {
    const std::filesystem::path shots = std::filesystem::path(VORN_TEST_OUTPUT_DIR) / "xterm";
    std::filesystem::create_directories(shots);
    std::printf("screenshots in %s\n", shots.c_str());

    XtermSession x({trackerPath()}, xtermTrackerOptions());
    ASSERT_TRUE(x.waitForText("VORN Ver 2.0")) << x.dump();
    x.key("Return");
    ASSERT_TRUE(x.waitForTextGone("VORN Ver 2.0")) << x.dump();

    x.key("alt+f");
    ASSERT_TRUE(x.waitForText("Change Directory...")) << x.dump();
    x.key("o");
    ASSERT_TRUE(x.waitForText("Open a File")) << x.dump();
    x.type("é");
    EXPECT_TRUE(x.waitForText("é")) << x.dump();
    x.key("BackSpace");
    x.type("HEROES.CHR");
    x.key("Return");
    ASSERT_TRUE(x.waitForTextGone("Open a File")) << x.dump();
    x.key("F8");
    ASSERT_TRUE(x.waitForText("Load Characters")) << x.dump();
    x.key("Return");
    x.key("Escape");
    ASSERT_TRUE(x.waitForTextGone("Load Characters")) << x.dump();
    ASSERT_TRUE(x.waitForText("Captain Valor")) << x.dump();
    const XwdImage desktop = x.screenshot(shots / "desktop.xwd");
    EXPECT_EQ(pixelsOf(desktop, kProfileBlue), 0u) << "the text screen has the profile's blue";

    x.key("alt+x");
    ASSERT_TRUE(x.waitForText("Select Character")) << x.dump();
    x.key("Return");
    XwdImage profile;
    EXPECT_TRUE(eventually(
        [&] {
            profile = x.screenshot(shots / "profile.xwd");
            return pixelsOf(profile, kProfileBlue) > profile.pixels.size() / 4;
        },
        std::chrono::seconds(30), std::chrono::milliseconds(200)))
        << "no profile in " << shots / "profile.xwd";

    x.key("Return");
    ASSERT_TRUE(x.waitForText("Captain Valor")) << x.dump();
    EXPECT_TRUE(eventually([&] { return pixelsOf(x.screenshot(shots / "desktop-again.xwd"), kProfileBlue) == 0; },
                           std::chrono::seconds(30), std::chrono::milliseconds(200)))
        << "the profile stays in " << shots / "desktop-again.xwd";

    x.key("alt+q");
    EXPECT_EQ(x.waitForExit(), 0) << x.dump();
    // xterm's defaults: both modes reset, as they were before the tracker set them.
    const auto answer = x.answerAfterExit();
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(answer->find("\x1b[?1036;2$y"), std::string::npos) << testing::PrintToString(*answer);
    EXPECT_NE(answer->find("\x1b[?1039;2$y"), std::string::npos) << testing::PrintToString(*answer);
}

TEST(XtermEndToEnd, ATrackerEndedByASignalPutsTheKeyModesBackAsTheUserHadThem) {
    XtermSession::Options options = xtermTrackerOptions();
    options.sendBefore = "\x1b[?1036h";  // the user's Meta keys send ESC; Alt keys as xterm has them
    XtermSession x({trackerPath()}, options);
    ASSERT_TRUE(x.waitForText("VORN Ver 2.0")) << x.dump();
    ASSERT_GT(x.pid(), 0);
    ASSERT_EQ(kill(x.pid(), SIGTERM), 0);
    EXPECT_EQ(x.waitForExit(), 128 + SIGTERM);
    const auto answer = x.answerAfterExit();
    ASSERT_TRUE(answer.has_value());
    EXPECT_NE(answer->find("\x1b[?1036;1$y"), std::string::npos) << testing::PrintToString(*answer);
    EXPECT_NE(answer->find("\x1b[?1039;2$y"), std::string::npos) << testing::PrintToString(*answer);
}
