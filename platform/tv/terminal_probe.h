#pragma once
// Asks the terminal what it can do before the screen is taken: the primary device
// attributes query (ESC [ c). A terminal that shows sixel images lists attribute 4 in
// its reply (ESC [ ? 62 ; 4 ; 22 c). Before that it asks (ESC [ ? 1036 $ p and
// ESC [ ? 1039 $ p) whether Meta and Alt keys send ESC before the key, so that the
// program can turn both on and later put them back as they were; a terminal answers in
// order, so the attributes reply comes after any mode reports.
#include <optional>
#include <string>
#include <string_view>

namespace tv {

// True when a reply to the query lists attribute 4. The reply may be cut short or
// carry other bytes around it; only a complete "ESC [ ? ... c" counts.
bool repliesWithSixel(std::string_view bytes);

// What a report "ESC [ ? mode ; Ps $ y" in bytes says of the private mode: true when it
// is set (Ps 1 or 3), false when reset (2 or 4), nothing when there is no such report
// or the terminal does not know the mode (0).
std::optional<bool> reportedMode(std::string_view bytes, int mode);

// The private modes that make the terminal send ESC before a key pressed with Meta
// (1036) or with Alt (1039): xterm's metaSendsEscape and altSendsEscape.
inline constexpr int kMetaSendsEscapeMode = 1036;
inline constexpr int kAltSendsEscapeMode = 1039;

struct TTerminalAbilities {
    bool sixel = false;
    // The two modes as the terminal had them; one it did not report counts as reset,
    // xterm's default.
    bool metaSendsEscape = false;
    bool altSendsEscape = false;
    std::string typedAhead;  // keys that arrived with the replies, for the key decoder
};

// Turns both ESC-prefix modes on, and puts them back as abilities found them.
std::string escapePrefixOn();
std::string escapePrefixRestore(const TTerminalAbilities& abilities);

// Sends the queries to outFd and waits at most timeoutMs for the attributes reply on
// inFd (both the same terminal), with the terminal in non-canonical mode without echo
// for that time. A terminal that does not answer, or an inFd that is not a terminal,
// shows no images and has both modes reset.
TTerminalAbilities probeTerminal(int inFd, int outFd, int timeoutMs);

}  // namespace tv
