// The same program drawn by the headless and the terminal back ends gives the same screen.
#include <gtest/gtest.h>

#include "e2e/demo_app.h"
#include "platform/tv/cp437.h"
#include "platform/tv/headless_display.h"
#include "support/tmux_session.h"

namespace {

// The headless screen as the terminal shows it: UTF-8, trailing blanks removed.
std::vector<std::string> shown(const tv::THeadlessDisplay& d) {
    std::vector<std::string> rows;
    for (int y = 0; y < d.size().y; ++y) {
        std::string row = tv::cp437::toUtf8(d.row(y));
        while (!row.empty() && row.back() == ' ') row.pop_back();
        rows.push_back(row);
    }
    return rows;
}

std::string joined(const std::vector<std::string>& rows) {
    std::string out;
    for (const std::string& r : rows) out += r + "\n";
    return out;
}

}  // namespace

TEST(Backends, HeadlessAndTerminalDrawTheSameScreen) {
    tv::THeadlessDisplay headless;
    auto app = e2e_demo::makeDemoApp(headless);
    app->redraw();
    app->flushScreen();
    const auto expected = shown(headless);
    ASSERT_NE(joined(expected).find("Demo"), std::string::npos) << joined(expected);

    vorn_test::TmuxSession t({VORN_TV_APP_DEMO});
    EXPECT_TRUE(t.waitForScreen(expected)) << "terminal:\n" << t.dump() << "headless:\n" << joined(expected);

    // With the File menu open.
    headless.pushKey(tv::kbAltF);
    EXPECT_THROW(app->execute(), tv::THeadlessStarved);
    const auto withMenu = shown(headless);
    ASSERT_NE(joined(withMenu).find("New thing"), std::string::npos) << joined(withMenu);
    t.sendKeys({"M-f"});
    EXPECT_TRUE(t.waitForScreen(withMenu)) << "terminal:\n" << t.dump() << "headless:\n" << joined(withMenu);
}
