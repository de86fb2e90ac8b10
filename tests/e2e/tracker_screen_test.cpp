// The same program draws the same screen on both back ends: the tracker in a real
// terminal (tmux) against TTESTAPP on the headless display, row by row, with the
// free-memory figure and the clock masked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tv/cp437.h"
#include "support/tmux_session.h"
#include "support/tracker_terminal.h"
#include "tests/tracker/ui/tracker_app.h"

using tracker_test::TrackerApp;
using vorn_test::TmuxSession;
using vorn_test::trackerOptions;
using vorn_test::trackerPath;

namespace {

constexpr int kHeight = 25;
constexpr int kGadgetColumn = 80 - 21;  // the free-memory view and the clock start here

// The first columns of a UTF-8 line, one character a column.
std::string firstColumns(const std::string& line, int columns) {
    std::size_t i = 0;
    for (int c = 0; c < columns && i < line.size(); ++c) {
        const int n = tv::cp437::utf8Length(static_cast<std::uint8_t>(line[i]));
        i += n > 0 ? static_cast<std::size_t>(n) : 1;
    }
    return line.substr(0, i);
}

std::string trimmed(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::vector<std::string> masked(std::vector<std::string> rows) {
    rows[0] = trimmed(firstColumns(rows[0], kGadgetColumn));
    return rows;
}

std::vector<std::string> headlessRows(const TrackerApp& t) {
    std::vector<std::string> rows;
    for (int y = 0; y < kHeight; ++y) rows.push_back(trimmed(tv::cp437::toUtf8(t.row(y))));
    return masked(rows);
}

void expectSameRows(const std::vector<std::string>& terminal, const std::vector<std::string>& headless) {
    ASSERT_EQ(terminal.size(), headless.size());
    for (std::size_t y = 0; y < terminal.size(); ++y)
        EXPECT_EQ(terminal[y], headless[y]) << "row " << y;
}

}  // namespace

TEST(TrackerEndToEnd, TerminalAndHeadlessDrawTheSameScreens) {
    TmuxSession terminal({trackerPath()}, trackerOptions());
    TrackerApp headless;

    ASSERT_TRUE(terminal.waitForText("VORN Ver 2.0")) << terminal.dump();
    headless.start(false);
    expectSameRows(masked(terminal.screen()), headlessRows(headless));

    terminal.sendKeys({"Enter"});
    ASSERT_TRUE(terminal.waitForTextGone("VORN Ver 2.0")) << terminal.dump();
    headless.keys({tv::kbEnter});
    expectSameRows(masked(terminal.screen()), headlessRows(headless));

    terminal.sendKeys({"M-q"});
    EXPECT_EQ(terminal.waitForExit(), 0);
}
