#pragma once
// The host side of one COM port: where the modelled UART's bytes really go. A line is a
// tty (termios), a TCP connection (client or one-peer listener) or one end of an
// in-memory null-modem pair. Only the port's service thread calls a line.
#include <poll.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace uart {

// What the UART's divisor latch and line control say about the wire.
struct TLineSettings {
    unsigned long baud = 9600;
    int dataBits = 8;
    char parity = 'N';  // 'N', 'O', 'E', 'M' or 'S'
    int stopBits = 1;

    bool operator==(const TLineSettings&) const = default;
};

class THostLine {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~THostLine() = default;

    // The wire's speed and framing changed (a tty programs termios; other lines ignore it).
    virtual void configure(const TLineSettings&) {}
    // DTR: while on, a TCP line connects or accepts its peer; off drops the connection.
    virtual void setReady(bool) {}
    // Adds the descriptors to wait on (readable peer data, a pending accept or connect).
    virtual void addPollFds(std::vector<pollfd>& fds) = 0;
    // When the line next needs attention without any descriptor firing (reconnect).
    virtual std::optional<Clock::time_point> nextDeadline() const { return std::nullopt; }
    // Handles what the last poll reported; appends bytes from the peer, at most `room`.
    virtual void service(const std::vector<pollfd>& fds, std::vector<std::uint8_t>& received,
                         std::size_t room) = 0;
    // Puts one byte on the wire; with no peer (or a peer that stopped reading) it is lost.
    virtual void send(std::uint8_t byte) = 0;
    // A peer is there: the modem status shows CTS, DSR and DCD.
    virtual bool carrier() const = 0;
};

// Opens a host line from its description: "tcp:HOST:PORT", "tcp-listen:[ADDR:]PORT" or a
// tty path. Returns nullptr when it cannot be opened (a malformed value, no such tty, a
// host name that does not resolve, an address that cannot be bound): that COM port then
// has no UART.
std::unique_ptr<THostLine> openHostLine(const std::string& description);
// The same, with the reason in `why` when the line cannot be opened.
std::unique_ptr<THostLine> openHostLine(const std::string& description, std::string& why);

// A line over a connected stream socket the caller made (it takes the descriptor).
std::unique_ptr<THostLine> socketLine(int fd);

// The two ends of an in-memory null-modem cable: what one sends, the other receives.
std::pair<std::unique_ptr<THostLine>, std::unique_ptr<THostLine>> nullModemPair();

}  // namespace uart
