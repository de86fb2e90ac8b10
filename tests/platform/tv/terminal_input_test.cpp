/*
 * Drives the input reader through a pipe in place of a terminal, so that each test decides when
 * bytes arrive and when the input ends. The reader's wait tells input, wake-up, time-out and
 * closed input apart, and the key decoder pulls bytes from the reader to build key events.
 */
#include "platform/tv/terminal_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/wakeup/wakeup.h"

using namespace tv;
using Ready = TTerminalInput::Ready;

namespace {

struct Pipe {
    int fds[2] = {-1, -1};
    Pipe() { EXPECT_EQ(pipe(fds), 0); }
    ~Pipe() {
        closeWriter();
        close(fds[0]);
    }
    void put(std::string_view s) { EXPECT_EQ(write(fds[1], s.data(), s.size()), ssize_t(s.size())); }
    // The -1 keeps the destructor from closing the descriptor a second time after a test has ended
    // the input itself.
    void closeWriter() {
        if (fds[1] >= 0) close(fds[1]);
        fds[1] = -1;
    }
};

long long msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

TEST(TerminalInput, SequenceSplitAcrossReadsStillDecodes) {
    Pipe p;
    TTerminalInput in(p.fds[0]);
    TKeyDecoder d;
    p.put("\x1b");
    // The rest comes 30 ms after the ESC, a gap that has to stay below the escape timeout, or the
    // ESC would be taken for a key of its own.
    std::thread late([&p] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        p.put("[1;5R");
    });
    TEvent ev;
    ASSERT_EQ(in.wait(-1, 1000), Ready::input);
    EXPECT_TRUE(d.next(in, ev, 0, 0));
    late.join();
    EXPECT_EQ(ev.keyDown.keyCode, kbCtrlF3);
}

TEST(TerminalInput, LoneEscapeIsEscAfterTheEscapeTimeout) {
    Pipe p;
    TTerminalInput in(p.fds[0]);
    TKeyDecoder d;
    p.put("\x1b");
    const auto start = std::chrono::steady_clock::now();
    TEvent ev;
    EXPECT_TRUE(d.next(in, ev, 1000, 0));
    EXPECT_EQ(ev.keyDown.keyCode, kbEsc);
    EXPECT_GE(msSince(start), TKeyDecoder::kEscapeTimeoutMs - 10);
}

TEST(TerminalInput, WaitEndsOnWakeUpOrTimeOut) {
    Pipe p;
    TTerminalInput in(p.fds[0]);
    wakeup::TWakeup w;
    EXPECT_EQ(in.wait(w.fd(), 20), Ready::timeout);
    w.signal();
    EXPECT_EQ(in.wait(w.fd(), 5000), Ready::wakeup);
    EXPECT_TRUE(w.drain());
    p.put("ab");
    EXPECT_EQ(in.wait(w.fd(), 5000), Ready::input);
    EXPECT_EQ(in.get(0), 'a');
    in.unget('a');
    EXPECT_EQ(in.get(0), 'a');
    EXPECT_EQ(in.get(0), 'b');
    // Here -1 means that no byte is waiting; the write end is still open.
    EXPECT_EQ(in.get(0), -1);
}

TEST(TerminalInput, EndOfInputKeepsBufferedBytesThenReportsClosedWithoutSpinning) {
    Pipe p;
    TTerminalInput in(p.fds[0]);
    wakeup::TWakeup w;
    p.put("q");
    p.closeWriter();
    EXPECT_EQ(in.wait(w.fd(), 1000), Ready::input);
    EXPECT_EQ(in.get(0), 'q');
    EXPECT_EQ(in.wait(w.fd(), 1000), Ready::closed);
    EXPECT_TRUE(in.closed());
    EXPECT_EQ(in.get(-1), -1);  // returns at once rather than blocking for ever
    // Once closed, a wait still sleeps for its time-out instead of returning at once.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(in.wait(w.fd(), 50), Ready::closed);
    // A pipe at its end always polls as ready, so a wait that went on polling it would return at
    // once and a loop around it would spin.
    EXPECT_GE(msSince(start), 40);
}
