#pragma once
// The other end of an in-memory serial cable, driven by a harness: it sends the bytes of
// a fuzz input to a program and throws away what the program sends. The few wire values
// it needs are written here from the protocol's tables, not taken from the programs'
// link code, so that the two cannot share a mistake.
#include <poll.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/uart/host_line.h"

namespace fuzzing::wire {

inline constexpr std::uint8_t CONNECTBYTE = 0xAA;  // the handshake's byte, both sides
inline constexpr std::uint8_t DICE = 1;            // then the kind and its lines
inline constexpr std::uint8_t CR = 13;
inline constexpr std::uint8_t LF = 10;
// The longest payload after a code: the 15-byte player name field.
inline constexpr std::size_t LONGESTPAYLOAD = 15;

class Peer {
public:
    explicit Peer(std::unique_ptr<uart::THostLine> end) : end_(std::move(end)) {}

    void send(std::span<const std::uint8_t> bytes) {
        for (std::uint8_t b : bytes) end_->send(b);
    }
    void send(std::uint8_t b) { end_->send(b); }
    // A dice message of kind 'N' with the two lines, as the programs mark the end of an input.
    void sendDiceN(const char (&stun)[5], const char (&body)[5]) {
        send(DICE);
        send('N');
        for (const char* line : {stun, body}) {
            for (int i = 0; i < 4; ++i) send(static_cast<std::uint8_t>(line[i]));
            send(CR);
            send(LF);
        }
    }
    // Reads and drops what has arrived from the program.
    void drain() {
        std::vector<pollfd> fds;
        end_->addPollFds(fds);
        if (fds.empty() || ::poll(fds.data(), fds.size(), 0) <= 0) return;
        std::vector<std::uint8_t> received;
        end_->service(fds, received, 1 << 16);
    }

private:
    std::unique_ptr<uart::THostLine> end_;
};

}  // namespace fuzzing::wire
