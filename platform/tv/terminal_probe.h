#pragma once
// Asks the terminal what it can do before the screen is taken: the primary device
// attributes query (ESC [ c). A terminal that shows sixel images lists attribute 4 in
// its reply (ESC [ ? 62 ; 4 ; 22 c).
#include <string>
#include <string_view>

namespace tv {

// True when a reply to the query lists attribute 4. The reply may be cut short or
// carry other bytes around it; only a complete "ESC [ ? ... c" counts.
bool repliesWithSixel(std::string_view bytes);

struct TTerminalAbilities {
    bool sixel = false;
    std::string typedAhead;  // keys that arrived with the reply, for the key decoder
};

// Sends the query to outFd and waits at most timeoutMs for the reply on inFd (both the
// same terminal), with the terminal in non-canonical mode without echo for that time. A
// terminal that does not answer, or an inFd that is not a terminal, shows no images.
TTerminalAbilities probeTerminal(int inFd, int outFd, int timeoutMs);

}  // namespace tv
