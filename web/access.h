#pragma once
// Who may talk to the table: the table code, the WebSocket's Origin, and the pace and
// size of what a page sends. Pure logic.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace web {

// The table code a page must give; an empty code asks for none (loopback only).
class TTABLECODE {
public:
    explicit TTABLECODE(std::string code) : code_(std::move(code)) {}
    bool required() const { return !code_.empty(); }
    // Compared in constant time, so the time taken tells nothing of the code.
    bool accepts(std::string_view given) const;
    const std::string& text() const { return code_; }

private:
    std::string code_;
};

// Six random digits, for a table on another address than loopback without --code.
std::string randomTableCode();

// A seat's token: 128 random bits as hex, too many to guess.
std::string randomToken();

// A WebSocket upgrade is taken only from a page of this server: its Origin header's host
// and port must be the request's Host header. A missing Origin is refused.
bool originMatchesHost(std::string_view origin, std::string_view host);

// The code a WebSocket's target carries: "/ws?code=123456" gives "123456". Nothing
// (an empty text) when the target names no code; `path` gets the target's path.
std::string queryCode(std::string_view target, std::string& path);

// The pace a page may send at: a bucket of `burst` messages that refills at `perSecond`.
class TRATELIMIT {
public:
    using Clock = std::chrono::steady_clock;
    explicit TRATELIMIT(double perSecond = 20, double burst = 40) : rate_(perSecond), burst_(burst), tokens_(burst) {}
    // One message now: false when the page sends faster than its share.
    bool admit(Clock::time_point now);

private:
    double rate_;
    double burst_;
    double tokens_;
    Clock::time_point last_{};
    bool started_ = false;
};

}  // namespace web
