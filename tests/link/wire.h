#pragma once
// Test ends of a serial cable: a driver on its own modelled PC, and a bare wire end the
// test writes and reads directly.
#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "link/async.h"
#include "link/codes.h"
#include "link/protocol.h"
#include "platform/uart/machine.h"
#include "support/eventually.h"

namespace linktest {

// A PC with one COM1 line, its driver and a link on COM1.
struct Station {
    explicit Station(uart::TLineFactory lines) : pc(std::move(lines)), com(pc), link(com, 1) {}

    // The link's line: 1000-byte rings, 9600 8N1, or another speed.
    bool open(std::uint32_t baud = comlink::LINKBAUD) {
        if (!com.OPENCOM(1, comlink::LINKRINGSIZE, comlink::LINKRINGSIZE)) return false;
        com.COMPARAMS(1, baud, 8, 'N', 1);
        return true;
    }

    uart::TMachine pc;
    comlink::TASYNC com;
    comlink::TLINK link;
};

using testing_support::eventually;

// The far end of an in-memory cable, written and read by the test itself with plain
// socket calls.
class BareEnd {
public:
    explicit BareEnd(int fd) : fd_(fd) {}
    ~BareEnd() { hangUp(); }

    // The cable's other end goes away, as a program that quit.
    void hangUp() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

    void send(const std::vector<std::uint8_t>& bytes) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = write(fd_, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
    }
    void send(const std::string& text) { send(std::vector<std::uint8_t>(text.begin(), text.end())); }
    // Reads until `count` bytes came or 20 s passed.
    std::vector<std::uint8_t> receive(std::size_t count) {
        std::vector<std::uint8_t> got;
        eventually([&] {
            pollfd p{fd_, POLLIN, 0};
            std::uint8_t buffer[256];
            if (poll(&p, 1, 10) == 1) {
                const ssize_t n = read(fd_, buffer, std::min(sizeof buffer, count - got.size()));
                if (n > 0) got.insert(got.end(), buffer, buffer + n);
            }
            return got.size() >= count;
        });
        return got;
    }

private:
    int fd_;
};

// A station on one end of an in-memory cable and a bare end on the other.
class DriverOnCable : public ::testing::Test {
protected:
    DriverOnCable() : DriverOnCable(socketPair()) {}

    // COM1's status and the bytes waiting in its receive ring, read with interrupts
    // disabled as the handler changes them.
    std::uint8_t status() {
        station.pc.disable();
        const std::uint8_t s = com.C_STATUS[1];
        station.pc.enable();
        return s;
    }
    int waiting() {
        station.pc.disable();
        const int n = (com.C_INHEAD[1] - com.C_INTAIL[1] + com.C_INSIZE[1]) % com.C_INSIZE[1];
        station.pc.enable();
        return n;
    }

    Station station;
    BareEnd far;
    comlink::TASYNC& com = station.com;

private:
    static std::array<int, 2> socketPair() {
        std::array<int, 2> fds{-1, -1};
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds.data()), 0);
        return fds;
    }
    explicit DriverOnCable(std::array<int, 2> fds)
        : station(uart::singleLine(1, uart::socketLine(fds[0]))), far(fds[1]) {}
};

}  // namespace linktest
