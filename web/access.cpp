/*
 * Checks table codes, page origins and message pace, and makes random codes and tokens. The free
 * functions keep nothing between calls. TRATELIMIT alone changes as it is used, so admit's answer
 * depends on earlier calls.
 */
#include "web/access.h"

#include <algorithm>
#include <cctype>
#include <random>

namespace web {

bool TTABLECODE::accepts(std::string_view given) const {
    if (!required()) return true;
    // The length counts as a difference of its own: against the code 123456, the text 1234567
    // matches in all six compared places and is refused by this alone.
    unsigned char differ = given.size() == code_.size() ? 0 : 1;
    for (std::size_t i = 0; i < code_.size(); ++i) {
        const char g = i < given.size() ? given[i] : '\0';
        differ |= static_cast<unsigned char>(g ^ code_[i]);
    }
    return differ == 0;
}

std::string randomTableCode() {
    std::random_device device;
    std::uniform_int_distribution<int> digit(0, 9);
    std::string code;
    for (int i = 0; i < 6; ++i) code.push_back(static_cast<char>('0' + digit(device)));
    return code;
}

std::string randomToken() {
    std::random_device device;
    static const char digits[] = "0123456789abcdef";
    std::string token;
    // Eight words give four hex digits each, 32 in all; the lowest four bits come first, so a word
    // ending in 1a2f adds f2a1.
    for (int i = 0; i < 8; ++i) {
        const unsigned word = device();
        for (int shift = 0; shift < 16; shift += 4) token.push_back(digits[(word >> shift) & 0xF]);
    }
    return token;
}

namespace {

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

bool originMatchesHost(std::string_view origin, std::string_view host) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (origin.substr(0, scheme.size()) != scheme) continue;
        const std::string_view rest = origin.substr(scheme.size());
        // An empty host is refused here, or it would equal an origin that is a bare scheme.
        return !host.empty() && equalIgnoringCase(rest, host);
    }
    return false;
}

std::string queryCode(std::string_view target, std::string& path) {
    const auto question = target.find('?');
    path = std::string(target.substr(0, question));
    if (question == std::string_view::npos) return {};
    std::string_view query = target.substr(question + 1);
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        if (pair.substr(0, 5) == "code=") return std::string(pair.substr(5));
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return {};
}

bool TRATELIMIT::admit(Clock::time_point now) {
    if (started_) {
        const double elapsed = std::chrono::duration<double>(now - last_).count();
        // From empty at the default rate of 20, 50 ms bring back 1 token; however long the pause,
        // the bucket holds burst_ at most.
        tokens_ = std::min(burst_, tokens_ + std::max(elapsed, 0.0) * rate_);
    }
    started_ = true;
    last_ = now;
    if (tokens_ < 1) return false;
    tokens_ -= 1;
    return true;
}

}  // namespace web
