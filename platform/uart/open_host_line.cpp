/*
 * Chooses the kind of host line from the prefix of a description: tcp: connects to a peer,
 * tcp-listen: waits for one, and any other non-empty text is opened as a tty path. Host and port
 * are split and checked first, so a malformed description fails before any socket is made. A
 * failure returns nullptr with the reason in `why`. setTcpLineOptions is applied by both TCP lines
 * once a connection is made.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <string_view>

#include "platform/uart/host_lines.h"

namespace uart {

void setTcpLineOptions(int fd) {
    const int on = 1;
    // With these values a peer that vanishes silently on an idle connection is given up after
    // about 20 + 3 * 10 = 50 seconds.
    const int idle = 20;
    const int interval = 10;
    const int probes = 3;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
}

bool validPort(const std::string& port) {
    // The limit of five digits keeps stoul from overflowing; 65536 passes here and fails the range
    // test below.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long number = std::stoul(port);
    return number >= 1 && number <= 65535;
}

bool splitHostPort(const std::string& text, std::string& host, std::string& port) {
    // The last colon separates the port, so an IPv6 address keeps its own: "[::1]:2323" gives host
    // "::1" and port "2323".
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return !host.empty() && validPort(port);
}

std::unique_ptr<THostLine> openHostLine(const std::string& description, std::string& why) {
    constexpr std::string_view tcp = "tcp:";
    constexpr std::string_view listen = "tcp-listen:";
    constexpr std::string_view portRange = " with a port number 1..65535";
    std::string host;
    std::string port;
    if (description.starts_with(listen)) {
        const std::string rest = description.substr(listen.size());
        const bool portOnly = rest.find(':') == std::string::npos;
        // "tcp-listen:2323" names no address and listens on loopback only; "tcp-listen::2323" is
        // refused because its address is empty.
        if (portOnly ? !validPort(rest) : !splitHostPort(rest, host, port)) {
            why = "not tcp-listen:[ADDR:]PORT" + std::string(portRange);
            return nullptr;
        }
        return portOnly ? openTcpListenLine("127.0.0.1", rest, why) : openTcpListenLine(host, port, why);
    }
    if (description.starts_with(tcp)) {
        if (!splitHostPort(description.substr(tcp.size()), host, port)) {
            why = "not tcp:HOST:PORT" + std::string(portRange);
            return nullptr;
        }
        return openTcpClientLine(host, port, why);
    }
    if (description.empty()) {
        why = "empty";
        return nullptr;
    }
    auto line = openTtyLine(description, why);
    // What is neither tcp: nor tcp-listen: is taken for a tty path; say what else it could be.
    if (!line) why += " (a line is a tty path, tcp:HOST:PORT or tcp-listen:[ADDR:]PORT)";
    return line;
}

std::unique_ptr<THostLine> openHostLine(const std::string& description) {
    std::string why;
    return openHostLine(description, why);
}

}  // namespace uart
