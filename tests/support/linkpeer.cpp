/*
 * Builds link messages as plain byte vectors and carries them over a tty, a TCP connection or a
 * socket pair. Sending and receiving first pass through ensureLine, which connects or accepts when
 * a TCP line is not there yet, so a test may create the peer before or after the program starts.
 * The reading methods and both handshake halves rest on readByte, which notices a closed line and
 * drops or keeps the descriptor according to the kind. Time limits are turned into a deadline on
 * the steady clock, and nested calls get only what is left of it.
 */
#include "support/linkpeer.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace vorn_test {

namespace wire {

namespace {

constexpr std::uint8_t CR = 13;
constexpr std::uint8_t LF = 10;

void append(Bytes& to, const Bytes& more) { to.insert(to.end(), more.begin(), more.end()); }

}  // namespace

Bytes line(std::string_view text) {
    Bytes b(text.begin(), text.end());
    b.push_back(CR);
    b.push_back(LF);
    return b;
}

// For example, diceN("12", "4") gives 01 4E, then 31 32 0D 0A, then 34 0D 0A.
Bytes diceN(std::string_view stun, std::string_view body) {
    Bytes b{DICE, 'N'};
    append(b, line(stun));
    append(b, line(body));
    return b;
}

Bytes diceX(std::string_view radius, std::string_view stun, std::string_view body) {
    Bytes b{DICE, 'X'};
    append(b, line(radius));
    append(b, line(stun));
    append(b, line(body));
    return b;
}

Bytes diceKind(std::uint8_t kind) { return {DICE, kind}; }

Bytes privateChat(std::uint8_t index) { return {PRIVATECHAT, index}; }

Bytes playerLeft(std::uint8_t index) { return {PLAYERLEFT, index}; }

Bytes playerJoined(std::string_view name) {
    Bytes b{PLAYERJOINED};
    // The field has a fixed width and no length byte: "Al" becomes the code, two letters and 13
    // blanks, 16 bytes in all. Characters after the fifteenth are dropped.
    for (std::size_t i = 0; i < NAMEFIELD; ++i)
        b.push_back(i < name.size() ? static_cast<std::uint8_t>(name[i]) : ' ');
    return b;
}

Bytes key(std::uint16_t keyCode) {
    return {static_cast<std::uint8_t>(keyCode >> 8), static_cast<std::uint8_t>(keyCode & 0xFF)};
}

Bytes closeChat() { return {0x60, 0x00}; }

std::string show(const Bytes& bytes) {
    std::string s;
    for (std::uint8_t c : bytes) {
        // '<' is escaped too, as <0x3C>, so a literal one cannot be mistaken for the start of an
        // escaped byte.
        if (c >= 0x20 && c < 0x7F && c != '<') {
            s += static_cast<char>(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "<0x%02X>", c);
            s += hex;
        }
    }
    return s;
}

}  // namespace wire

namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("link peer: " + what + ": " + std::strerror(errno));
}

// Never negative, because poll takes a negative timeout as waiting forever. Less than a
// millisecond left counts as 0.
int remainingMs(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Splits "HOST:PORT" (or "PORT" with the default host).
void splitHostPort(const std::string& s, const std::string& defaultHost, std::string& host,
                   std::string& port) {
    // The last colon divides the two, so "::1:5000" gives host "::1" and port "5000", while a bare
    // "5000" takes the default host.
    const auto colon = s.rfind(':');
    host = colon == std::string::npos ? defaultHost : s.substr(0, colon);
    port = colon == std::string::npos ? s : s.substr(colon + 1);
}

// The caller owns the returned list and must release it with freeaddrinfo.
addrinfo* resolve(const std::string& host, const std::string& port, bool passive) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    if (passive) hints.ai_flags = AI_PASSIVE;
    addrinfo* result = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &result) != 0 || !result)
        throw std::runtime_error("link peer: cannot resolve " + host + ":" + port);
    return result;
}

// Messages can be a single byte; without this the kernel may hold small writes back to join them
// with later ones.
void noDelay(int fd) {
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

int openRawTty(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) fail("cannot open " + path);
    termios t{};
    // Raw mode stops the terminal driver from echoing, translating or line-buffering, so CR, LF
    // and 0xAA pass unchanged.
    if (::tcgetattr(fd, &t) == 0) {
        ::cfmakeraw(&t);
        ::cfsetispeed(&t, B9600);
        ::cfsetospeed(&t, B9600);
        t.c_cflag |= CLOCAL | CREAD;
        ::tcsetattr(fd, TCSANOW, &t);
    }
    return fd;
}

int tryConnect(const std::string& host, const std::string& port) {
    addrinfo* addresses = resolve(host, port, false);
    int fd = -1;
    // Tries the resolved addresses in turn until one connects. When none does, the result is -1
    // rather than an exception, so that ensureLine can try again.
    for (addrinfo* a = addresses; a && fd < 0; a = a->ai_next) {
        fd = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (fd >= 0 && ::connect(fd, a->ai_addr, a->ai_addrlen) != 0) {
            ::close(fd);
            fd = -1;
        }
    }
    freeaddrinfo(addresses);
    if (fd >= 0) noDelay(fd);
    return fd;
}

int listenOn(const std::string& host, const std::string& port) {
    addrinfo* addresses = resolve(host, port, true);
    int fd = ::socket(addresses->ai_family, addresses->ai_socktype | SOCK_CLOEXEC, addresses->ai_protocol);
    int one = 1;
    if (fd >= 0) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    const bool ok = fd >= 0 && ::bind(fd, addresses->ai_addr, addresses->ai_addrlen) == 0 && ::listen(fd, 1) == 0;
    freeaddrinfo(addresses);
    if (!ok) {
        if (fd >= 0) ::close(fd);
        fail("cannot listen on " + host + ":" + port);
    }
    return fd;
}

}  // namespace

LinkPeer::LinkPeer(const std::string& address) {
    if (address.starts_with("tcp:")) {
        kind_ = Kind::tcpConnect;
        splitHostPort(address.substr(4), "127.0.0.1", host_, port_);
    } else if (address.starts_with("tcp-listen:")) {
        kind_ = Kind::tcpListen;
        splitHostPort(address.substr(11), "127.0.0.1", host_, port_);
        // Listening starts here, before any send or read, so a program may connect early and wait
        // in the backlog until ensureLine accepts it.
        listenFd_ = listenOn(host_, port_);
    } else {
        kind_ = Kind::tty;
        fd_ = openRawTty(address);
    }
}

LinkPeer::LinkPeer(int connectedSocket) : kind_(Kind::socket), fd_(connectedSocket) {}

LinkPeer::~LinkPeer() {
    if (fd_ >= 0) ::close(fd_);
    if (listenFd_ >= 0) ::close(listenFd_);
}

// Makes at least one attempt even with a timeout of 0, since the deadline is checked after the
// attempt. A tty never enters the loop: its descriptor stays open for the peer's lifetime.
bool LinkPeer::ensureLine(Ms timeout) {
    const auto deadline = Clock::now() + timeout;
    while (fd_ < 0) {
        if (kind_ == Kind::socket) return false;  // the cable is gone for good
        if (kind_ == Kind::tcpListen) {
            pollfd p{listenFd_, POLLIN, 0};
            if (::poll(&p, 1, remainingMs(deadline)) > 0) {
                fd_ = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
                if (fd_ >= 0) noDelay(fd_);
            }
        } else {
            fd_ = tryConnect(host_, port_);
            if (fd_ < 0) std::this_thread::sleep_for(Ms(50));
        }
        if (fd_ < 0 && Clock::now() >= deadline) return false;
    }
    return true;
}

void LinkPeer::send(const wire::Bytes& bytes) {
    if (!ensureLine(Ms(10000))) throw std::runtime_error("link peer: no program on " + host_ + ":" + port_);
    std::size_t done = 0;
    // A write may take only part of the bytes; the loop goes on from the first one not yet taken.
    while (done < bytes.size()) {
        const std::uint8_t* from = bytes.data() + done;
        const std::size_t count = bytes.size() - done;
        // A socket must not raise SIGPIPE when the program has gone.
        const ssize_t n = kind_ == Kind::tty ? ::write(fd_, from, count) : ::send(fd_, from, count, MSG_NOSIGNAL);
        if (n < 0 && errno != EINTR) fail("write");
        if (n > 0) done += static_cast<std::size_t>(n);
    }
}

bool LinkPeer::readByte(std::uint8_t& byte, Ms timeout) {
    const auto deadline = Clock::now() + timeout;
    if (!ensureLine(timeout)) return false;
    for (;;) {
        pollfd p{fd_, POLLIN, 0};
        // With no time left this still polls once, so a byte that has already arrived is returned.
        const int ready = ::poll(&p, 1, remainingMs(deadline));
        if (ready > 0) {
            const ssize_t n = ::read(fd_, &byte, 1);
            if (n == 1) return true;
            // The program closed its end: for TCP the line is gone, a pty reports EIO
            // until the program opens its end again.
            if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
                // A socket or TCP line is dropped and ensureLine is asked for a new one: TCP can
                // get it within the remaining time, a socket pair fails at once. A tty keeps its
                // descriptor and is polled again, and the sleep keeps that from spinning.
                if (kind_ != Kind::tty) hangUp();
                std::this_thread::sleep_for(Ms(20));
                if (kind_ != Kind::tty && !ensureLine(Ms(remainingMs(deadline)))) return false;
            }
        }
        if (remainingMs(deadline) == 0) return false;
    }
}

wire::Bytes LinkPeer::read(std::size_t n, Ms timeout) {
    // One deadline covers all n bytes, so a timeout returns a shorter result, possibly an empty
    // one.
    const auto deadline = Clock::now() + timeout;
    wire::Bytes got;
    std::uint8_t b = 0;
    while (got.size() < n && readByte(b, Ms(remainingMs(deadline)))) got.push_back(b);
    return got;
}

wire::Bytes LinkPeer::readUntilQuiet(Ms quiet, Ms limit) {
    // Each byte restarts the quiet period but not the limit. With the defaults, 300 ms of silence
    // ends the read, and a steady stream is cut off after 10 seconds.
    const auto deadline = Clock::now() + limit;
    wire::Bytes got;
    std::uint8_t b = 0;
    while (remainingMs(deadline) > 0 && readByte(b, std::min(quiet, Ms(remainingMs(deadline))))) got.push_back(b);
    return got;
}

bool LinkPeer::connectAsRemote(Ms timeout) {
    const auto deadline = Clock::now() + timeout;
    if (!ensureLine(timeout)) return false;
    // Each pass offers one byte and listens for 100 ms. Any other bytes that arrive meanwhile are
    // read and discarded.
    while (remainingMs(deadline) > 0) {
        send(wire::CONNECTBYTE);
        std::uint8_t b = 0;
        const auto pass = Clock::now() + Ms(100);
        while (readByte(b, Ms(remainingMs(pass))))
            if (b == wire::CONNECTBYTE) return true;
    }
    return false;
}

bool LinkPeer::answerAsTracker(Ms timeout) {
    const auto deadline = Clock::now() + timeout;
    std::uint8_t b = 0;
    // Bytes ahead of the connect byte are discarded, and nothing is sent until it has come.
    while (readByte(b, Ms(remainingMs(deadline)))) {
        if (b == wire::CONNECTBYTE) {
            send(wire::CONNECTBYTE);
            return true;
        }
    }
    return false;
}

void LinkPeer::hangUp() {
    if (kind_ == Kind::tty || fd_ < 0) return;
    ::close(fd_);
    // The -1 makes the next ensureLine look for a new line. The listening socket stays open, so a
    // tcp-listen peer can accept again.
    fd_ = -1;
}

}  // namespace vorn_test
