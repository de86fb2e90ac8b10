// The one-key answer read from a terminal: raw while it waits, restored afterwards.
#include "migrate/answerkey.h"

#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

bool waitingForAKey(int fd) {
    termios now{};
    return ::tcgetattr(fd, &now) == 0 && (now.c_lflag & ICANON) == 0;
}

// Types `keys` on a pseudo-terminal once the reader has switched it to single keys.
int answerTyped(int master, int slave, const char* keys, std::size_t count) {
    auto answer = std::async(std::launch::async, [slave] { return migrate::readAnswerKey(slave); });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!waitingForAKey(slave) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(::write(master, keys, count), static_cast<ssize_t>(count));
    return answer.get();
}

TEST(AnswerKey, TakesCtrlCAsAKeyAndRestoresTheTerminal) {
    int master = -1, slave = -1;
    ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    termios before{};
    ASSERT_EQ(::tcgetattr(slave, &before), 0);

    // With signals left on, Ctrl+C would stop the program with echo still off.
    EXPECT_EQ(answerTyped(master, slave, "\x03y", 2), 0x03);

    termios after{};
    ASSERT_EQ(::tcgetattr(slave, &after), 0);
    EXPECT_EQ(after.c_lflag, before.c_lflag);
    ::close(master);
    ::close(slave);
}

}  // namespace
