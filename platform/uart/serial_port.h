#pragma once
// One COM port of the machine: its UART, its host line and the service thread between
// them. The thread sleeps in poll() on the line and a wake-up descriptor; it moves bytes
// from the line into the receive buffer one at a time as the handler takes them, sends
// the transmit holding register's byte one character time after the transmitter took it
// (at the write when it was idle), and delivers the interrupts that result.
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/uart/host_line.h"
#include "platform/uart/uart8250.h"
#include "platform/wakeup/wakeup.h"

namespace uart {

class TMachine;

class TSerialPort {
public:
    // `com` is 1..4. The thread starts at once.
    TSerialPort(TMachine& machine, int com, std::unique_ptr<THostLine> line);
    ~TSerialPort();
    TSerialPort(const TSerialPort&) = delete;
    TSerialPort& operator=(const TSerialPort&) = delete;

    std::uint8_t read(int offset);
    void write(int offset, std::uint8_t value);
    // Something outside the port changed (the interrupt controller): look again.
    void poke();

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::size_t RECEIVE_BACKLOG = 4096;  // bytes read from the line ahead
    static constexpr std::chrono::microseconds AWAKEBEFORESEND{200};  // at most a quarter of a character

    void run();
    // Hands the UART's framing and DTR to the line; true when either changed.
    bool applyControl();
    void step(Clock::time_point now, std::vector<std::uint8_t>& arrived, bool& received);
    // The transmitter takes the holding register's byte, if any, and starts its
    // character time (lock_ held, transmitter idle).
    void startTransmit(Clock::time_point now);
    bool transmitInterruptRaised() const;
    std::optional<Clock::time_point> deadline() const;
    void publishIrq();

    TMachine& machine_;
    const int com_;
    std::unique_ptr<THostLine> line_;
    wakeup::TWakeup wake_;

    std::mutex lock_;  // guards everything below
    TUart8250 chip_;
    std::deque<std::uint8_t> backlog_;  // from the line, not yet in the receive buffer
    std::optional<std::uint8_t> sending_;
    Clock::time_point sendDone_{};
    Clock::time_point emptySignalled_{};  // the transmit-empty interrupt last raised while idle
    TLineSettings applied_;
    bool ready_ = false;  // DTR as last given to the line
    bool stop_ = false;

    std::thread thread_;
};

}  // namespace uart
