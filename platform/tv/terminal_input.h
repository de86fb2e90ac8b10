#pragma once
// The terminal's input bytes as a byte source for the key decoder: reads what fd 0 has
// with poll()/read() into a small buffer. Also tells when the terminal has gone away
// (end of input or a read error), after which nothing is read any more.
#include <cstdint>
#include <deque>

#include "platform/tv/keydecoder.h"

namespace tv {

class TTerminalInput : public TByteSource {
public:
    explicit TTerminalInput(int fd) : fd_(fd) {}

    int get(int timeoutMs) override;
    void unget(std::uint8_t b) override { buffer_.push_front(b); }

    enum class Ready { input, wakeup, timeout, closed };
    // Sleeps in poll() until input is buffered, wakeFd (when >= 0) becomes readable, or
    // timeoutMs passes (negative: no limit). Returns at once when bytes are buffered.
    // The caller drains wakeFd. A signal interrupting the sleep counts as a wake-up.
    Ready wait(int wakeFd, int timeoutMs);

    bool closed() const { return closed_ && buffer_.empty(); }

private:
    void readAvailable();

    int fd_;
    std::deque<std::uint8_t> buffer_;
    bool closed_ = false;
};

}  // namespace tv
