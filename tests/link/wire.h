#pragma once
// Test ends of a serial cable: a driver on its own modelled PC, and a bare wire end the
// test writes and reads directly.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "link/async.h"
#include "link/codes.h"
#include "link/protocol.h"
#include "platform/uart/machine.h"

namespace linktest {

// A PC with one COM1 line, its driver and a link on COM1.
struct Station {
    explicit Station(uart::TLineFactory lines) : pc(std::move(lines)), com(pc), link(com, 1) {}
    ~Station() { com.CLOSECOM(1); }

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

// Waits up to 20 s for `done` (the machine's threads run meanwhile).
template <class F>
bool eventually(F done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The far end of a null-modem cable, driven by the test itself.
class BareEnd {
public:
    explicit BareEnd(std::unique_ptr<uart::THostLine> line) : line_(std::move(line)) {}

    void send(const std::vector<std::uint8_t>& bytes) {
        for (const auto b : bytes) line_->send(b);
    }
    void send(const std::string& text) { send(std::vector<std::uint8_t>(text.begin(), text.end())); }
    // Reads until `count` bytes came or 20 s passed.
    std::vector<std::uint8_t> receive(std::size_t count) {
        std::vector<std::uint8_t> got;
        eventually([&] {
            std::vector<pollfd> fds;
            line_->addPollFds(fds);
            poll(fds.data(), fds.size(), 10);
            line_->service(fds, got, count - got.size());
            return got.size() >= count;
        });
        return got;
    }

private:
    std::unique_ptr<uart::THostLine> line_;
};

// A station on one end of an in-memory cable and a bare end on the other.
class DriverOnCable : public ::testing::Test {
protected:
    DriverOnCable() : DriverOnCable(uart::nullModemPair()) {}

    Station station;
    BareEnd far;
    comlink::TASYNC& com = station.com;

private:
    explicit DriverOnCable(std::pair<std::unique_ptr<uart::THostLine>, std::unique_ptr<uart::THostLine>> ends)
        : station(uart::singleLine(1, std::move(ends.first))), far(std::move(ends.second)) {}
};

}  // namespace linktest
