// The in-memory null-modem cable: a connected pair of local stream sockets.
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>

#include "platform/uart/descriptor_line.h"

namespace uart {
namespace {

class TNullModemEnd : public TDescriptorLine {
public:
    explicit TNullModemEnd(int fd) { attach(fd, true); }

    // A socket pair holds only a few hundred one-byte writes. A paced transmitter never
    // comes near that, but a test end that writes a burst would lose bytes, so a full
    // cable waits (up to a second) for the other end to take some.
    void send(std::uint8_t byte) override {
        for (int tries = 0; tries < 1000 && fd() >= 0; ++tries) {
            if (::send(fd(), &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1) return;
            if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return;
            pollfd writable{fd(), POLLOUT, 0};
            poll(&writable, 1, 1);
        }
    }
};

}  // namespace

std::unique_ptr<THostLine> socketLine(int fd) { return std::make_unique<TNullModemEnd>(fd); }

std::pair<std::unique_ptr<THostLine>, std::unique_ptr<THostLine>> nullModemPair() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return {};
    return {socketLine(fds[0]), socketLine(fds[1])};
}

}  // namespace uart
