// The in-memory null-modem cable: a connected pair of local stream sockets.
#include <sys/socket.h>

#include "platform/uart/descriptor_line.h"

namespace uart {
namespace {

class TNullModemEnd : public TDescriptorLine {
public:
    explicit TNullModemEnd(int fd) { attach(fd, true); }
};

}  // namespace

std::unique_ptr<THostLine> socketLine(int fd) { return std::make_unique<TNullModemEnd>(fd); }

std::pair<std::unique_ptr<THostLine>, std::unique_ptr<THostLine>> nullModemPair() {
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0) return {};
    return {socketLine(fds[0]), socketLine(fds[1])};
}

}  // namespace uart
