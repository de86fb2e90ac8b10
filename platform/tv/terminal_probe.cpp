/*
 * Sends a query to the terminal and collects bytes until a whole reply is found, time is up,
 * reading fails or the size cap is reached. findReply() locates the reply; probeTerminal() uses it
 * to stop reading and to cut the reply out of the typed-ahead keys, and repliesWithSixel() uses it
 * to get at the attribute list. The changed terminal mode lasts only from one tcsetattr() call to
 * the other.
 */
#include "platform/tv/terminal_probe.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <utility>

namespace tv {
namespace {

constexpr std::string_view kQuery = "\x1b[c";
constexpr std::string_view kReplyStart = "\x1b[?";
// A reply is a few dozen bytes; anything longer is not one.
constexpr std::size_t kMaxBytes = 512;

// Where the reply lies in bytes: [start, end) including its final 'c'; npos when it is
// not (yet) all there.
std::pair<std::size_t, std::size_t> findReply(std::string_view bytes) {
    for (std::size_t start = bytes.find(kReplyStart); start != std::string_view::npos;
         start = bytes.find(kReplyStart, start + 1)) {
        // A start whose digits and semicolons do not run up to a 'c' is passed over, so it cannot
        // hide a reply behind it.
        std::size_t i = start + kReplyStart.size();
        while (i < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[i])) || bytes[i] == ';')) ++i;
        if (i < bytes.size() && bytes[i] == 'c') return {start, i + 1};
    }
    return {std::string_view::npos, std::string_view::npos};
}

}  // namespace

bool repliesWithSixel(std::string_view bytes) {
    const auto [start, end] = findReply(bytes);
    if (start == std::string_view::npos) return false;
    // For ESC [ ? 62 ; 4 ; 22 c at offset 0, end is 11 and the list is the 7 characters 62;4;22.
    std::string_view list = bytes.substr(start + kReplyStart.size(), end - 1 - start - kReplyStart.size());
    while (!list.empty()) {
        const std::size_t semi = list.find(';');
        // Whole items are compared, so 14 or 42 does not count as 4.
        if (list.substr(0, semi) == "4") return true;
        if (semi == std::string_view::npos) break;
        list.remove_prefix(semi + 1);
    }
    return false;
}

TTerminalAbilities probeTerminal(int inFd, int outFd, int timeoutMs) {
    TTerminalAbilities result;
    termios saved{};
    if (!isatty(inFd) || tcgetattr(inFd, &saved) != 0) return result;
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    // With both at 0, read() never blocks, and poll() alone does the waiting.
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(inFd, TCSANOW, &raw) != 0) return result;

    std::string bytes;
    if (write(outFd, kQuery.data(), kQuery.size()) == static_cast<ssize_t>(kQuery.size())) {
        using clock = std::chrono::steady_clock;
        const auto deadline = clock::now() + std::chrono::milliseconds(timeoutMs);
        while (findReply(bytes).first == std::string::npos && bytes.size() < kMaxBytes) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
            if (left <= 0) break;
            pollfd p{inFd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
            std::array<char, 64> chunk{};
            const ssize_t n = read(inFd, chunk.data(), chunk.size());
            if (n <= 0) break;
            bytes.append(chunk.data(), static_cast<std::size_t>(n));
        }
    }
    tcsetattr(inFd, TCSANOW, &saved);

    const auto [start, end] = findReply(bytes);
    result.sixel = repliesWithSixel(bytes);
    result.typedAhead = start == std::string::npos ? bytes : bytes.substr(0, start) + bytes.substr(end);
    return result;
}

}  // namespace tv
