/*
 * Keeps what undoes the terminal set-up in one static State, which arm() fills and restoreNow()
 * uses from the fatal signal handler or at exit. The armed flag decides whether there is anything
 * to restore. A resize travels separately: onResize() sets a flag for takeResize() and writes to
 * wakeFd to end a sleep.
 */
#include "platform/tv/terminal_restore.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tv::terminal_restore {
namespace {

// Everything the handlers read; written only while the handlers cannot run on it
// (armed is cleared first and set last).
struct State {
    std::atomic<bool> armed{false};
    std::atomic<bool> installed{false};
    std::atomic<bool> resized{false};
    int ttyFd = -1;
    std::atomic<int> wakeFd{-1};
    termios saved{};
    std::array<char, 256> reset{};
    std::size_t resetLength = 0;
};

// arm() calls this before it installs the handlers, so the static exists by the time one runs.
State& state() {
    static State s;
    return s;
}

constexpr std::array<int, 9> kFatalSignals = {SIGTERM, SIGHUP,  SIGINT, SIGQUIT, SIGSEGV,
                                              SIGBUS,  SIGFPE, SIGILL, SIGABRT};

void restoreNow() {
    State& s = state();
    // The exchange lets one caller through for each arm(), so exit() after a restore does nothing.
    if (!s.armed.exchange(false)) return;
    [[maybe_unused]] const ssize_t n = write(s.ttyFd, s.reset.data(), s.resetLength);
    // TCSAFLUSH also drops unread input, such as late mouse reports, which the next reader would
    // take for keys.
    tcsetattr(s.ttyFd, TCSAFLUSH, &s.saved);
}

void onFatalSignal(int sig) {
    restoreNow();
    // The handler was installed with SA_RESETHAND, so this ends the program as the
    // signal would have.
    raise(sig);
}

void onResize(int) {
    State& s = state();
    s.resized = true;
    if (const int fd = s.wakeFd; fd >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t n = write(fd, &one, sizeof one);
    }
}

void install() {
    struct sigaction fatal {};
    fatal.sa_handler = onFatalSignal;
    // SA_NODEFER leaves the signal unblocked in its own handler, so raise() acts there and then.
    fatal.sa_flags = SA_RESETHAND | SA_NODEFER;
    sigemptyset(&fatal.sa_mask);
    for (int sig : kFatalSignals) {
        struct sigaction old {};
        sigaction(sig, nullptr, &old);
        if (old.sa_handler == SIG_IGN) continue;  // keep what the parent chose to ignore
        sigaction(sig, &fatal, nullptr);
    }
    struct sigaction winch {};
    winch.sa_handler = onResize;
    winch.sa_flags = SA_RESTART;
    sigemptyset(&winch.sa_mask);
    sigaction(SIGWINCH, &winch, nullptr);
    std::atexit(restoreNow);
}

}  // namespace

void arm(int ttyFd, const termios& saved, std::string_view resetBytes, int wakeFd) {
    State& s = state();
    s.armed = false;
    s.ttyFd = ttyFd;
    s.wakeFd = wakeFd;
    s.saved = saved;
    s.resetLength = std::min(resetBytes.size(), s.reset.size() - 1);
    std::memcpy(s.reset.data(), resetBytes.data(), s.resetLength);
    if (!s.installed.exchange(true)) install();
    s.armed = true;
}

void disarm() {
    State& s = state();
    s.armed = false;
    s.wakeFd = -1;
}

bool takeResize() { return state().resized.exchange(false); }

}  // namespace tv::terminal_restore
