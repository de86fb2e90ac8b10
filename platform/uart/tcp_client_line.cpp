// tcp:HOST:PORT: the cable is a connection to a peer listening there. While DTR is on the
// line connects, and after a failure or a loss tries again once a second; bytes sent
// meanwhile are lost, as on an unplugged cable. The host name is resolved once, when the
// line opens, so the service thread never waits on a name server.
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/uart/descriptor_line.h"
#include "platform/uart/host_lines.h"

namespace uart {
namespace {

constexpr std::chrono::seconds RETRY{1};

struct TAddress {
    int family;
    int protocol;
    sockaddr_storage address;
    socklen_t length;
};

class TTcpClientLine : public TDescriptorLine {
public:
    explicit TTcpClientLine(std::vector<TAddress> peers) : peers_(std::move(peers)) {}
    ~TTcpClientLine() override { dropAttempt(); }

    void setReady(bool ready) override {
        ready_ = ready;
        if (ready) {
            next_ = Clock::now();
        } else {
            dropAttempt();
            detach();
        }
    }
    void addPollFds(std::vector<pollfd>& fds) override {
        if (connecting_ >= 0) fds.push_back({connecting_, POLLOUT, 0});
        TDescriptorLine::addPollFds(fds);
    }
    std::optional<Clock::time_point> nextDeadline() const override {
        if (!ready_ || fd() >= 0 || connecting_ >= 0) return std::nullopt;
        return next_;
    }
    void service(const std::vector<pollfd>& fds, std::vector<std::uint8_t>& received,
                 std::size_t room) override {
        if (connecting_ >= 0 && reventsOf(fds, connecting_)) finishConnect();
        TDescriptorLine::service(fds, received, room);
        if (ready_ && fd() < 0 && connecting_ < 0 && Clock::now() >= next_) startConnect();
    }

protected:
    void lost() override {
        detach();
        next_ = Clock::now() + RETRY;
    }

private:
    void startConnect() {
        next_ = Clock::now() + RETRY;
        for (const TAddress& a : peers_) {
            const int s = socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, a.protocol);
            if (s < 0) continue;
            if (connect(s, reinterpret_cast<const sockaddr*>(&a.address), a.length) == 0 || errno == EINPROGRESS) {
                connecting_ = s;
                return;
            }
            close(s);
        }
    }
    void finishConnect() {
        int error = 0;
        socklen_t length = sizeof error;
        getsockopt(connecting_, SOL_SOCKET, SO_ERROR, &error, &length);
        const int s = connecting_;
        connecting_ = -1;
        if (error != 0) {
            close(s);
            return;  // next_ already says when to try again
        }
        setTcpLineOptions(s);
        attach(s, true);
    }
    void dropAttempt() {
        if (connecting_ >= 0) close(connecting_);
        connecting_ = -1;
    }

    std::vector<TAddress> peers_;
    bool ready_ = false;
    int connecting_ = -1;
    Clock::time_point next_{};
};

}  // namespace

std::unique_ptr<THostLine> openTcpClientLine(const std::string& host, const std::string& port, std::string& why) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (const int failed = getaddrinfo(host.c_str(), port.c_str(), &hints, &found); failed != 0) {
        why = "cannot find host " + host + ": " + gai_strerror(failed);
        return nullptr;
    }
    std::vector<TAddress> peers;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        TAddress peer{a->ai_family, a->ai_protocol, {}, a->ai_addrlen};
        std::memcpy(&peer.address, a->ai_addr, a->ai_addrlen);
        peers.push_back(peer);
    }
    freeaddrinfo(found);
    return std::make_unique<TTcpClientLine>(std::move(peers));
}

}  // namespace uart
