/*
 * Moves bytes between a host line's peer and the port through a non-blocking descriptor that the
 * line owns and closes. The caller collects descriptors with addPollFds, polls them, then passes
 * the results to service, which reads at most 512 bytes per call.
 */
#include "platform/uart/descriptor_line.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace uart {

short reventsOf(const std::vector<pollfd>& fds, int fd) {
    const auto it = std::find_if(fds.begin(), fds.end(), [fd](const pollfd& p) { return p.fd == fd; });
    return fd >= 0 && it != fds.end() ? it->revents : 0;
}

TDescriptorLine::~TDescriptorLine() { detach(); }

void TDescriptorLine::attach(int fd, bool socket) {
    detach();
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fd_ = fd;
    socket_ = socket;
}

void TDescriptorLine::detach() {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
}

void TDescriptorLine::addPollFds(std::vector<pollfd>& fds) {
    if (fd_ >= 0) fds.push_back({fd_, POLLIN, 0});
}

void TDescriptorLine::service(const std::vector<pollfd>& fds, std::vector<std::uint8_t>& received,
                              std::size_t room) {
    // A hang-up or an error leads to a read too, since the read is what reveals the loss.
    if (!(reventsOf(fds, fd_) & (POLLIN | POLLHUP | POLLERR))) return;
    std::array<std::uint8_t, 512> buffer{};
    // With room 0, read can return 0 without the stream having ended, hence the room > 0 test
    // before lost().
    const ssize_t n = read(fd_, buffer.data(), std::min(room, buffer.size()));
    if (n > 0) {
        received.insert(received.end(), buffer.begin(), buffer.begin() + n);
    } else if (room > 0 && (n == 0 || (errno != EAGAIN && errno != EINTR))) {
        lost();
    }
}

void TDescriptorLine::send(std::uint8_t byte) {
    if (fd_ < 0) return;
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE.
    const ssize_t n = socket_ ? ::send(fd_, &byte, 1, MSG_NOSIGNAL) : write(fd_, &byte, 1);
    // A peer that stopped reading (EAGAIN) loses the byte, as a cable would; a broken
    // connection is noticed by the next read.
    (void)n;
}

}  // namespace uart
