#pragma once
// A host line over one stream descriptor (a tty, a socket), the part the kinds of line
// share: non-blocking reads into the receive backlog and one-byte writes that lose the
// byte when the peer is not taking any.
#include "platform/uart/host_line.h"

namespace uart {

class TDescriptorLine : public THostLine {
public:
    ~TDescriptorLine() override;

    void addPollFds(std::vector<pollfd>& fds) override;
    void service(const std::vector<pollfd>& fds, std::vector<std::uint8_t>& received,
                 std::size_t room) override;
    void send(std::uint8_t byte) override;
    bool carrier() const override { return fd_ >= 0; }

protected:
    // Takes ownership of `fd` (made non-blocking); a socket is written with MSG_NOSIGNAL.
    void attach(int fd, bool socket);
    void detach();
    // The peer went away (end of stream, an error): by default the descriptor closes.
    virtual void lost() { detach(); }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
    bool socket_ = false;
};

// Whether poll reported anything for `fd`; and the events.
short reventsOf(const std::vector<pollfd>& fds, int fd);

}  // namespace uart
