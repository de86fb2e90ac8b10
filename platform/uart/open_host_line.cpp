/*
 * Turns a line description into an open host line: the prefix selects a listening or a connecting
 * TCP line, and other non-empty text is taken as a tty path. TCP descriptions are split and their
 * port checked before an opener runs, so a malformed one yields nullptr without a socket. Both TCP
 * lines apply the socket options here once they have a connection.
 */
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include <string_view>

#include "platform/uart/host_lines.h"

namespace uart {

void setTcpLineOptions(int fd) {
    const int on = 1;
    const int idle = 20;
    const int interval = 10;
    const int probes = 3;
    // Single bytes go out at once instead of being gathered into larger segments.
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on);
    // A silent, vanished peer is noticed after about 20 + 3 * 10 = 50 seconds.
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &idle, sizeof idle);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &interval, sizeof interval);
    setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &probes, sizeof probes);
}

bool validPort(const std::string& port) {
    // Five digits at most keeps stoul from throwing; 70000 passes here and fails the range check.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long number = std::stoul(port);
    return number >= 1 && number <= 65535;
}

bool splitHostPort(const std::string& text, std::string& host, std::string& port) {
    // The last colon separates the port, so [::1]:5000 gives ::1 and 5000.
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    host = text.substr(0, colon);
    port = text.substr(colon + 1);
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    return !host.empty() && validPort(port);
}

std::unique_ptr<THostLine> openHostLine(const std::string& description) {
    constexpr std::string_view tcp = "tcp:";
    constexpr std::string_view listen = "tcp-listen:";
    std::string host;
    std::string port;
    if (description.starts_with(listen)) {
        const std::string rest = description.substr(listen.size());
        // A port alone listens on loopback only.
        if (rest.find(':') == std::string::npos) return validPort(rest) ? openTcpListenLine("127.0.0.1", rest) : nullptr;
        if (!splitHostPort(rest, host, port)) return nullptr;
        return openTcpListenLine(host, port);
    }
    if (description.starts_with(tcp)) {
        if (!splitHostPort(description.substr(tcp.size()), host, port)) return nullptr;
        return openTcpClientLine(host, port);
    }
    if (description.empty()) return nullptr;
    return openTtyLine(description);
}

}  // namespace uart
