// tcp-listen:[ADDR:]PORT: the line listens for one peer. While DTR is on the first
// connection becomes the cable; any other connection (and every one while DTR is off)
// is accepted and closed at once, so the caller sees it refused.
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/uart/descriptor_line.h"
#include "platform/uart/host_lines.h"

namespace uart {
namespace {

class TTcpListenLine : public TDescriptorLine {
public:
    explicit TTcpListenLine(int listener) : listener_(listener) {}
    ~TTcpListenLine() override { close(listener_); }

    void setReady(bool ready) override {
        ready_ = ready;
        if (!ready) detach();
    }
    void addPollFds(std::vector<pollfd>& fds) override {
        fds.push_back({listener_, POLLIN, 0});
        TDescriptorLine::addPollFds(fds);
    }
    void service(const std::vector<pollfd>& fds, std::vector<std::uint8_t>& received,
                 std::size_t room) override {
        const bool hadPeer = fd() >= 0;
        TDescriptorLine::service(fds, received, room);
        // A peer that left in this pass is let go before the next is taken, so the UART
        // sees its carrier drop; the listener stays readable and the next pass accepts.
        if (hadPeer && fd() < 0) return;
        if (!(reventsOf(fds, listener_) & POLLIN)) return;
        const int peer = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (peer < 0) return;
        if (!ready_ || fd() >= 0) {
            close(peer);
            return;
        }
        setTcpLineOptions(peer);
        attach(peer, true);
    }

private:
    int listener_;
    bool ready_ = false;
};

}  // namespace

std::unique_ptr<THostLine> openTcpListenLine(const std::string& address, const std::string& port,
                                             std::string& why) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int failed = getaddrinfo(address.c_str(), port.c_str(), &hints, &found); failed != 0) {
        why = "cannot find address " + address + ": " + gai_strerror(failed);
        return nullptr;
    }
    int listener = -1;
    int error = 0;
    for (addrinfo* a = found; a && listener < 0; a = a->ai_next) {
        const int s = socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) {
            error = errno;
            continue;
        }
        const int on = 1;
        setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        if (bind(s, a->ai_addr, a->ai_addrlen) == 0 && listen(s, 2) == 0) {
            listener = s;
        } else {
            error = errno;
            close(s);
        }
    }
    freeaddrinfo(found);
    if (listener < 0) {
        why = "cannot listen on " + address + ":" + port + ": " + std::strerror(error);
        return nullptr;
    }
    return std::make_unique<TTcpListenLine>(listener);
}

}  // namespace uart
