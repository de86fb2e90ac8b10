// VORNWEB end to end: the real tracker in a terminal, VORNWEB at the other end of a socat
// pty pair, and two pages in Chromium playing one fight with the tracker.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

#include "support/free_port.h"
#include "support/scratch_dir.h"
#include "support/screen_reading.h"
#include "support/socat_pty_pair.h"
#include "support/tmux_session.h"
#include "support/tracker_terminal.h"
#include "support/web_program.h"
#include "web/browser/browser.h"

using namespace std::chrono_literals;
using nlohmann::json;
using vorn_test::Browser;
using vorn_test::shownAfter;
using vorn_test::TmuxSession;
using vorn_test::waitForNumberAfter;
using vorn_test::WebProgram;

namespace {

constexpr int AL = 1;
constexpr int BO = 2;

// Where the phone-sized screenshot is kept, beside the tests' binaries.
std::string screenshotPath() { return std::string(VORN_BIN_DIR) + "/../tests/vornweb_phone.png"; }

json on(int page, const char* what, json fields = json::object()) {
    fields["do"] = what;
    fields["page"] = page;
    return fields;
}

// The tracker's Players window (Alt+4) lists the name in one of its rows, or no longer does.
bool waitForPlayer(TmuxSession& t, const std::string& name, bool gone = false) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    while (std::chrono::steady_clock::now() < deadline) {
        bool shown = false;
        for (int row = 13; row < 23; ++row) shown = shown || t.row(row).find(" " + name + " ") != std::string::npos;
        if (shown != gone) return true;
        std::this_thread::sleep_for(50ms);
    }
    return false;
}

}  // namespace

TEST(VornwebEndToEnd, TwoPagesPlayOneFightWithTheTracker) {
    testing_support::SocatPtyPair cable;
    testing_support::ScratchDir webDir, trackerDir;
    const int port = testing_support::freeLoopbackPort();
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/";

    TmuxSession::Options options = vorn_test::trackerOptions();
    options.env.push_back("VORN_COM1=" + cable.first());
    TmuxSession t({vorn_test::privateTracker(trackerDir.path())}, options);
    WebProgram web(webDir.path(), {"--listen", "127.0.0.1:" + std::to_string(port)}, {"VORN_COM1=" + cable.second()});
    const auto both = [&] { return t.dump() + "\n" + web.output(); };
    ASSERT_TRUE(vorn_test::passAboutBox(t)) << both();
    // The tracker shows the dice the pages send: Options > Preferences, Auto Recv Dice.
    t.sendKeys({"M-p", "Down", "Space", "Enter"});
    ASSERT_TRUE(t.waitForTextGone("Set Preferences")) << both();

    Browser browser;
    const auto join = [&](int page, const char* name) {
        return browser({{"do", "open"}, {"page", page}, {"url", url}}) &&
               browser(on(page, "fill", {{"label", "Name"}, {"text", name}})) &&
               browser(on(page, "click", {{"name", "Join"}}));
    };
    // Al joins before the link is up, Bo after: both appear in the tracker's Players window.
    ASSERT_TRUE(join(AL, "Al")) << both();
    ASSERT_TRUE(browser(on(AL, "waitText", {{"text", "Link: OFF"}}))) << both();
    // VORNWEB offers the handshake by itself: the tracker's Connect finds it.
    t.sendKeys({"M-l", "c"});
    ASSERT_TRUE(t.waitForText("Connection Established", 30s)) << both();
    t.sendKeys({"Enter"});
    ASSERT_TRUE(t.waitForText("Communications Link: ON")) << both();
    ASSERT_TRUE(join(BO, "Bo")) << both();
    for (const int page : {AL, BO}) ASSERT_TRUE(browser(on(page, "waitText", {{"text", "Link: ON"}}))) << both();
    t.sendKeys({"M-4"});
    EXPECT_TRUE(waitForPlayer(t, "Al")) << both();
    EXPECT_TRUE(waitForPlayer(t, "Bo")) << both();

    // A tracker step shows on both pages.
    t.sendKeys({"M-1", "Right"});
    for (const int page : {AL, BO}) {
        EXPECT_TRUE(browser(on(page, "waitText", {{"text", "Segment 1"}}))) << both();
        EXPECT_TRUE(browser(on(page, "waitText", {{"text", "Turn 1"}}))) << both();
    }

    // A roll on Al's page, sent to the game master, shows in the tracker's Dice window.
    ASSERT_TRUE(browser(on(AL, "fill", {{"label", "Dice"}, {"text", "3N"}})));
    ASSERT_TRUE(browser(on(AL, "click", {{"name", "Roll"}})));
    ASSERT_TRUE(browser(on(AL, "waitText", {{"text", "Body = "}})));
    const std::string rolled = browser(on(AL, "text", {{"selector", "#my-dice"}})).value;
    const std::string stun = rolled.substr(rolled.find("Stun = ") + 7, rolled.find('\n') - rolled.find("Stun = ") - 7);
    ASSERT_TRUE(browser(on(AL, "click", {{"name", "Send to GM"}})));
    EXPECT_TRUE(t.waitForText("Stun = " + stun + " ")) << rolled << "\n" << both();

    // The tracker's F2 shows on both pages, as the game master's.
    t.sendKeys({"Space"});
    ASSERT_TRUE(waitForNumberAfter(t, "Body = ")) << both();
    const std::string gmStun = shownAfter(t, "Stun = ");
    t.sendKeys({"F2"});
    for (const int page : {AL, BO}) {
        EXPECT_TRUE(browser(on(page, "waitText", {{"text", "Game master's roll"}}))) << both();
        const auto shown = browser(on(page, "text", {{"selector", "#gm-dice"}}));
        EXPECT_NE(std::string(shown.value).find("Stun = " + gmStun + "\n"), std::string::npos) << shown.value;
    }

    // A general chat typed on the tracker and on a page: the same text everywhere.
    t.sendKeys({"M-l", "g"});
    ASSERT_TRUE(t.waitForText("Untitled")) << both();
    for (const int page : {AL, BO}) ASSERT_TRUE(browser(on(page, "waitText", {{"text", "General chat"}}))) << both();
    t.sendText("hi");
    ASSERT_TRUE(browser(on(AL, "waitValue", {{"label", "Chat"}, {"value", "hi"}}))) << both();
    ASSERT_TRUE(browser(on(AL, "type", {{"label", "Chat"}, {"text", "yo"}})));
    EXPECT_TRUE(t.waitForText("hiyo")) << both();
    for (const int page : {AL, BO})
        EXPECT_TRUE(browser(on(page, "waitValue", {{"label", "Chat"}, {"value", "hiyo"}}))) << both();
    // "Close chat" on a page closes it at the tracker and on both pages.
    ASSERT_TRUE(browser(on(BO, "click", {{"name", "Close chat"}})));
    ASSERT_TRUE(t.waitForText("Save untitled file?")) << both();
    t.sendKeys({"n"});
    EXPECT_TRUE(t.waitForTextGone("Untitled")) << both();
    for (const int page : {AL, BO}) {
        EXPECT_TRUE(browser(on(page, "waitHidden", {{"selector", "#chat-panel"}}))) << both();
        EXPECT_TRUE(browser(on(page, "waitText", {{"text", "Download the last chat"}}))) << both();
    }

    // A private chat with Bo opens on Bo's page only; the tracker's close ends it there.
    t.sendKeys({"M-l", "p"});
    ASSERT_TRUE(t.waitForText("Select Player")) << both();
    t.sendKeys({"Down", "Enter"});
    ASSERT_TRUE(t.waitForText("Bo      .CHT")) << both();
    EXPECT_TRUE(browser(on(BO, "waitText", {{"text", "Private chat with the GM"}}))) << both();
    EXPECT_EQ(browser(on(AL, "visible", {{"selector", "#chat-panel"}})).value, false);
    t.sendKeys({"C-F3"});
    EXPECT_TRUE(t.waitForTextGone("Bo      .CHT")) << both();
    EXPECT_TRUE(browser(on(BO, "waitHidden", {{"selector", "#chat-panel"}}))) << both();

    // The phone-sized page, kept with the test's output.
    std::filesystem::create_directories(std::filesystem::path(screenshotPath()).parent_path());
    EXPECT_TRUE(browser(on(BO, "screenshot", {{"path", screenshotPath()}})));
    std::cout << "screenshot: " << std::filesystem::weakly_canonical(screenshotPath()).string() << '\n';

    // Leave removes the player at the tracker.
    ASSERT_TRUE(browser(on(AL, "click", {{"name", "Leave"}})));
    EXPECT_TRUE(browser(on(AL, "waitText", {{"text", "You left the table."}}))) << both();
    t.sendKeys({"M-4"});
    EXPECT_TRUE(waitForPlayer(t, "Al", true)) << both();
    EXPECT_TRUE(waitForPlayer(t, "Bo")) << both();

    // Ctrl+C or SIGTERM ends VORNWEB as REMVORN's exit does: the port closes without code 8.
    EXPECT_EQ(web.stop(), 0) << both();
    EXPECT_TRUE(t.waitForText("Communications Link: ON")) << both();
    const std::string log = web.output();
    EXPECT_NE(log.find("Al joined"), std::string::npos) << log;
    EXPECT_NE(log.find("Al left"), std::string::npos) << log;
    EXPECT_NE(log.find("link up"), std::string::npos) << log;
}
