#pragma once
// The PC as the serial driver sees it: I/O ports (the four COM UARTs and the 8259), the
// interrupt vector table, the processor's interrupt flag and HLT. Each COM port's UART
// exists only when its host line can be opened; it is opened when the program first
// touches the port's registers (and tried again at most once a second while it fails),
// and from then on a service thread of its own delivers its interrupts. Nothing here is
// global: a program (or a test) makes one machine and hands it to its driver.
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/uart/host_line.h"
#include "platform/uart/interrupt_flag.h"
#include "platform/uart/line_problems.h"
#include "platform/uart/pic8259.h"
#include "platform/uart/vectors.h"

namespace uart {

constexpr int COM_PORTS = 4;
constexpr std::array<std::uint16_t, COM_PORTS> COM_BASE{0x3F8, 0x2F8, 0x3E8, 0x2E8};
constexpr std::array<int, COM_PORTS> COM_IRQ{4, 3, 4, 3};

// Opens the host line of COM1..COM4 (argument 1..4), or returns nullptr for none.
using TLineFactory = std::function<std::unique_ptr<THostLine>(int com)>;

// COMn from the environment variable VORN_COMn when set, else /dev/ttyS<n-1>. A set value
// whose line cannot be opened is noted in `problems` with the reason, when given.
TLineFactory linesFromEnvironment(std::shared_ptr<TLineProblems> problems = nullptr);
// One given line on COM `com` (tests: one end of a null-modem pair); no other port.
TLineFactory singleLine(int com, std::unique_ptr<THostLine> line);
// COM `com` from a description as in openHostLine; no other port.
TLineFactory describedLine(int com, std::string description);

class TSerialPort;

class TMachine {
public:
    explicit TMachine(TLineFactory lines = linesFromEnvironment());
    ~TMachine();  // stops the service threads and closes the host lines
    TMachine(const TMachine&) = delete;
    TMachine& operator=(const TMachine&) = delete;

    // Port I/O. An address without a device reads 0xFF and ignores writes.
    std::uint8_t inb(std::uint16_t port);
    void outb(std::uint16_t port, std::uint8_t value);

    // CLI and STI.
    void disable() { flag_.disable(); }
    void enable() { flag_.enable(); }

    // The vector table as DOS reads and sets it.
    TInterruptVector getIntVec(std::uint8_t number) const { return vectors_.get(number); }
    void setIntVec(std::uint8_t number, TInterruptVector vector) { vectors_.set(number, vector); }

    // HLT for a waiting loop: take interruptCount() before testing the condition, then
    // sleep until an interrupt has been delivered since, or `limit` has passed.
    unsigned long interruptCount() const { return interrupts_.load(); }
    void halt(unsigned long seen, std::chrono::nanoseconds limit);

    // Called on a service thread after the handler has run for a byte that arrived, so
    // a program can wake its event loop (the programs pass their display's wake()).
    void setReceiveHook(std::function<void()> hook);

    // Service threads: deliver what the controller has pending, holding the flag.
    void deliverInterrupts();
    // A UART's interrupt output changed (called with that port's lock held).
    void setIrqLevel(int com, bool high);
    void receivedByte();

private:
    TSerialPort* portAt(std::uint16_t address, int& offset);

    TLineFactory lines_;
    TInterruptFlag flag_;
    TVectorTable vectors_;
    std::mutex picLock_;
    TPic8259 pic_;
    std::array<bool, COM_PORTS> irqHigh_{};
    std::mutex portsLock_;
    std::array<std::unique_ptr<TSerialPort>, COM_PORTS> ports_;
    std::array<std::chrono::steady_clock::time_point, COM_PORTS> lastProbe_{};
    std::array<bool, COM_PORTS> probed_{};
    std::atomic<unsigned long> interrupts_{0};
    std::mutex haltLock_;
    std::condition_variable haltWake_;
    std::mutex hookLock_;
    std::function<void()> receiveHook_;
};

}  // namespace uart
