// The tracker and the remote terminal in one process, each on its headless display, joined
// by the in-memory cable: what one types in a chat is the other's text too.
#include <gtest/gtest.h>

#include <sys/socket.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "platform/uart/host_line.h"
#include "common/ui/chatwindow.h"
#include "remote_app.h"
#include "tests/tracker/ui/tracker_app.h"
#include "tracker/commands.h"

namespace {

std::array<int, 2> cableEnds() {
    std::array<int, 2> fds{-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds.data()) != 0) throw std::runtime_error("socketpair");
    return fds;
}

class BothOnCable {
public:
    BothOnCable() : BothOnCable(cableEnds()) {}

    // Link > Connect on both at once (each waits on its own thread); both outcome boxes
    // answered.
    bool connect() {
        std::thread gm([this] {
            t.display.push(tv::TEvent::command(tracker::CMCONNECT));
            t.display.pushKey(tv::kbEnter);
            t.settle();
        });
        r.display.pushKey(tv::kbAltL);
        r.display.pushText("c");
        r.display.pushKey(tv::kbEnter);
        r.settle();
        gm.join();
        return t.app->STATE.COMMENABLED && r.link.COMMENABLED;
    }
    // Both loops in turn until done() holds; false after about ten seconds.
    template <class Done>
    bool runUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            // An empty event makes a pass that polls the link.
            t.display.push(tv::TEvent{});
            t.settle();
            r.display.push(tv::TEvent{});
            r.settle();
        }
        return true;
    }

    std::string trackerChat() const { return chatText(*t.app->deskTop); }
    std::string remoteChat() const { return chatText(*r.app->deskTop); }

    // The text of the chat window on a desktop.
    template <typename Desktop>
    static std::string chatText(Desktop& desktop) {
        auto* chat = dynamic_cast<common::TEDITWINDOW2*>(
            desktop.firstThat([](tv::TView* v) { return dynamic_cast<common::TEDITWINDOW2*>(v) != nullptr; }));
        return chat ? chat->editor->buffer().text() : "(no chat)";
    }

    tracker_test::TrackerApp t;
    remote_test::RemoteApp r;

private:
    explicit BothOnCable(std::array<int, 2> fds)
        : t(uart::singleLine(1, uart::socketLine(fds[0]))), r(uart::singleLine(1, uart::socketLine(fds[1]))) {
        t.display.setLongestWait(5);
        t.start();
        r.start();
        r.waitForLine();
    }
};

// "Zoë café ü" (CP437) and a line break typed at the tracker, then other letters no key
// types and a line break at the remote: both chat windows hold the same two lines, and
// the remote's core keeps the same text.
TEST(BothProgramsOnCable, AChatTypedOnEachSideIsTheSameTextOnBoth) {
    BothOnCable b;
    ASSERT_TRUE(b.connect()) << b.t.screen() << b.r.screen();
    b.t.display.push(tv::TEvent::command(tracker::CMGENCHAT));
    ASSERT_TRUE(b.runUntil([&] { return b.r.link.CHATENABLED; })) << b.r.screen();

    const std::string first = "Zo\x89 caf\x82 \x81", second = "M\x81ll \x82t\x82";
    b.t.type(first + "\r");
    ASSERT_TRUE(b.runUntil([&] { return b.remoteChat() == first + "\n"; })) << b.remoteChat();
    b.r.type(second + "\r");
    const std::string both = first + "\n" + second + "\n";
    ASSERT_TRUE(b.runUntil([&] { return b.trackerChat() == both; })) << b.trackerChat();
    EXPECT_EQ(b.remoteChat(), both);
    EXPECT_EQ(b.r.app->core().chatText(), both);
    EXPECT_TRUE(b.r.onScreen(first)) << b.r.screen();
    EXPECT_TRUE(b.t.onScreen(second)) << b.t.screen();
}

}  // namespace
