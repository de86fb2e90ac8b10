/*
 * Turns a file descriptor into a byte queue: wait() sleeps in poll() and refills the queue through
 * readAvailable(), and get() takes one byte from its front. Queued bytes count as input even after
 * the end of input was seen, so keys read before it still reach the caller.
 */
#include "platform/tv/terminal_input.h"

#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace tv {

int TTerminalInput::get(int timeoutMs) {
    if (buffer_.empty() && wait(-1, timeoutMs) != Ready::input) return -1;
    const std::uint8_t b = buffer_.front();
    buffer_.pop_front();
    return b;
}

TTerminalInput::Ready TTerminalInput::wait(int wakeFd, int timeoutMs) {
    if (!buffer_.empty()) return Ready::input;
    if (closed_) {
        if (wakeFd < 0 && timeoutMs < 0) return Ready::closed;  // nothing could ever end it
        pollfd w{wakeFd, POLLIN, 0};
        return poll(&w, wakeFd >= 0 ? 1 : 0, timeoutMs) != 0 ? Ready::wakeup : Ready::closed;
    }
    // With wakeFd negative only the first entry is polled, so fds[1].revents stays 0 and the last
    // line reports a time-out.
    std::array<pollfd, 2> fds{{{fd_, POLLIN, 0}, {wakeFd, POLLIN, 0}}};
    const int n = poll(fds.data(), wakeFd >= 0 ? 2 : 1, timeoutMs);
    if (n < 0) return errno == EINTR ? Ready::wakeup : Ready::timeout;
    if (n == 0) return Ready::timeout;
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) {
        readAvailable();
        if (!buffer_.empty()) return Ready::input;
        if (closed_) return Ready::closed;
    }
    return fds[1].revents ? Ready::wakeup : Ready::timeout;
}

void TTerminalInput::readAvailable() {
    std::array<std::uint8_t, 256> chunk{};
    for (;;) {
        // One successful read per call is enough: what exceeds 256 bytes stays with the
        // descriptor.
        const ssize_t n = read(fd_, chunk.data(), chunk.size());
        if (n > 0) {
            buffer_.insert(buffer_.end(), chunk.begin(), chunk.begin() + n);
            return;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return;
        closed_ = true;  // end of input, or the terminal is gone (EIO)
        return;
    }
}

}  // namespace tv
