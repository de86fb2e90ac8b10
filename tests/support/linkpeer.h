#pragma once
// A test-side peer for the serial link between the tracker and the remote terminal. Its
// messages are laid out here byte by byte from the wire tables, independently of the
// programs' own protocol code, so that a mistake there cannot hide behind the same
// mistake here. It speaks either side: a test decides which messages it sends.
//
//   LinkPeer peer(ptyPath);                    // or "tcp:127.0.0.1:PORT", "tcp-listen:PORT"
//   ASSERT_TRUE(peer.connectAsRemote());       // the remote's half of the handshake
//   peer.send(wire::playerJoined("Al"));
//   EXPECT_EQ(peer.read(1), wire::Bytes{wire::NEXTSEGMENT});
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vorn_test {

namespace wire {

using Bytes = std::vector<std::uint8_t>;

// The handshake's byte, the same on both sides.
inline constexpr std::uint8_t CONNECTBYTE = 0xAA;

// Message codes, tracker to remote.
inline constexpr std::uint8_t DICE = 1;          // then the dice result (either direction)
inline constexpr std::uint8_t GENERALCHAT = 2;
inline constexpr std::uint8_t PRIVATECHAT = 3;   // then the player index
inline constexpr std::uint8_t NEXTSEGMENT = 4;
inline constexpr std::uint8_t PREVSEGMENT = 5;
inline constexpr std::uint8_t RESETSEGMENT = 6;
inline constexpr std::uint8_t DISCONNECT = 8;    // either direction
// Message codes, remote to tracker.
inline constexpr std::uint8_t PLAYERLEFT = 4;    // then the player index
inline constexpr std::uint8_t PLAYERJOINED = 6;  // then the 15-byte name field

inline constexpr std::size_t NAMEFIELD = 15;

// A text line: its characters, carriage return, line feed.
Bytes line(std::string_view text);
// A dice result of kind 'N': code, kind, the STUN line, the BODY line.
Bytes diceN(std::string_view stun, std::string_view body);
// A dice result of kind 'X': code, kind, the radius line, the STUN line, the BODY line.
Bytes diceX(std::string_view radius, std::string_view stun, std::string_view body);
// A dice result of any other kind: code and kind, no lines.
Bytes diceKind(std::uint8_t kind);
Bytes privateChat(std::uint8_t index);
Bytes playerLeft(std::uint8_t index);
// The code and the name padded with blanks (or cut) to 15 bytes.
Bytes playerJoined(std::string_view name);
// A chat keystroke: the scan code (high byte), then the character code (low byte).
Bytes key(std::uint16_t keyCode);
// The chat window's close: the keystroke Ctrl+F3.
Bytes closeChat();

// Bytes as text for failure messages: printable ones as they are, others as <0xNN>.
std::string show(const Bytes& bytes);

}  // namespace wire

class LinkPeer {
public:
    using Ms = std::chrono::milliseconds;

    // address is one of: a tty path (one end of a pty pair; set raw, 9600 8N1);
    // "tcp:HOST:PORT", connected to a program that listens there, retried until the
    // first send or read finds it; "tcp-listen:[ADDR:]PORT" (127.0.0.1 unless given),
    // listening for the program, which is accepted on the first send or read.
    // Throws std::runtime_error when the address cannot be opened.
    explicit LinkPeer(const std::string& address);
    // The far end of an in-memory cable: one end of a connected socket pair, whose other
    // end is the program's line (uart::socketLine). The peer takes the descriptor.
    explicit LinkPeer(int connectedSocket);
    ~LinkPeer();
    LinkPeer(const LinkPeer&) = delete;
    LinkPeer& operator=(const LinkPeer&) = delete;

    // Writes bytes to the line; throws std::runtime_error when the line is not there
    // (a TCP peer that never came) or a write fails.
    void send(const wire::Bytes& bytes);
    void send(std::uint8_t byte) { send(wire::Bytes{byte}); }

    // Reads until n bytes have come or timeout passes; returns what came.
    wire::Bytes read(std::size_t n, Ms timeout = Ms(10000));
    // Reads until no byte comes for quiet (or limit passes); returns what came.
    wire::Bytes readUntilQuiet(Ms quiet = Ms(300), Ms limit = Ms(10000));

    // The remote's half of the handshake: offers the connect byte ten times a second
    // until one comes back. False when none came within timeout.
    bool connectAsRemote(Ms timeout = Ms(15000));
    // The tracker's half: waits for a connect byte, then answers with one. More connect
    // bytes the remote offered meanwhile may still follow, as on the real line.
    bool answerAsTracker(Ms timeout = Ms(15000));

    // For TCP: drops the connection (the program sees the cable pulled) and, when
    // listening, waits for the next one on the next send or read.
    void hangUp();

private:
    bool ensureLine(Ms timeout);
    bool readByte(std::uint8_t& byte, Ms timeout);

    enum class Kind { tty, tcpConnect, tcpListen, socket };
    Kind kind_;
    std::string host_;
    std::string port_;
    int fd_ = -1;        // the line; -1 while a TCP peer is not (yet) there
    int listenFd_ = -1;  // the listening socket of tcp-listen
};

}  // namespace vorn_test
