#include "platform/tv/terminal_probe.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cctype>
#include <chrono>
#include <string>
#include <utility>

namespace tv {
namespace {

constexpr std::string_view kAttributesQuery = "\x1b[c";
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

struct TModeReport {
    std::size_t start = std::string_view::npos, end = std::string_view::npos;  // [start, end)
    int value = 0;
};

// The first complete "ESC [ ? mode ; Ps $ y" in bytes; start is npos when there is none.
TModeReport findModeReport(std::string_view bytes, int mode) {
    const std::string head = std::string(kReplyStart) + std::to_string(mode) + ";";
    for (std::size_t start = bytes.find(head); start != std::string_view::npos; start = bytes.find(head, start + 1)) {
        std::size_t i = start + head.size();
        int value = 0;
        const std::size_t digits = i;
        while (i < bytes.size() && i - digits < 3 && std::isdigit(static_cast<unsigned char>(bytes[i])))
            value = value * 10 + (bytes[i++] - '0');
        if (i > digits && bytes.substr(i, 2) == "$y") return {start, i + 2, value};
    }
    return {};
}

// ESC [ ? mode, then final: h sets the mode, l resets it, $p asks for its report.
std::string modeSequence(int mode, std::string_view final) {
    return std::string(kReplyStart) + std::to_string(mode) + std::string(final);
}

// bytes without the part [start, end); as it is when start is npos.
std::string without(std::string_view bytes, std::size_t start, std::size_t end) {
    if (start == std::string_view::npos) return std::string(bytes);
    return std::string(bytes.substr(0, start)) + std::string(bytes.substr(end));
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

std::optional<bool> reportedMode(std::string_view bytes, int mode) {
    switch (findModeReport(bytes, mode).value) {
        case 1:
        case 3:
            return true;
        case 2:
        case 4:
            return false;
        default:
            return std::nullopt;
    }
}

std::string escapePrefixOn() {
    return modeSequence(kMetaSendsEscapeMode, "h") + modeSequence(kAltSendsEscapeMode, "h");
}

std::string escapePrefixRestore(const TTerminalAbilities& abilities) {
    return modeSequence(kMetaSendsEscapeMode, abilities.metaSendsEscape ? "h" : "l") +
           modeSequence(kAltSendsEscapeMode, abilities.altSendsEscape ? "h" : "l");
}

TTerminalAbilities probeTerminal(int inFd, int outFd, int timeoutMs) {
    TTerminalAbilities result;
    termios saved{};
    if (!isatty(inFd) || tcgetattr(inFd, &saved) != 0) return result;
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(inFd, TCSANOW, &raw) != 0) return result;

    // The mode requests first: the attributes reply, which the wait looks for, then comes last.
    const std::string query = modeSequence(kMetaSendsEscapeMode, "$p") + modeSequence(kAltSendsEscapeMode, "$p") +
                              std::string(kAttributesQuery);
    std::string bytes;
    if (write(outFd, query.data(), query.size()) == static_cast<ssize_t>(query.size())) {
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

    result.sixel = repliesWithSixel(bytes);
    result.metaSendsEscape = reportedMode(bytes, kMetaSendsEscapeMode).value_or(false);
    result.altSendsEscape = reportedMode(bytes, kAltSendsEscapeMode).value_or(false);
    // What is left once the replies are taken out was typed meanwhile.
    const auto [start, end] = findReply(bytes);
    std::string typed = without(bytes, start, end);
    for (int mode : {kMetaSendsEscapeMode, kAltSendsEscapeMode}) {
        const TModeReport report = findModeReport(typed, mode);
        typed = without(typed, report.start, report.end);
    }
    result.typedAhead = std::move(typed);
    return result;
}

}  // namespace tv
