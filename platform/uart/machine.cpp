/*
 * Routes the program's port reads and writes to the interrupt controller or to the UART that owns
 * the address, opening that UART's host line on first use. A UART reports its interrupt output
 * through setIrqLevel, and a service thread then runs the program's handler from
 * deliverInterrupts. setIrqLevel takes picLock_ with a port's lock already held, so no code may
 * call into a port while holding picLock_.
 */
#include "platform/uart/machine.h"

#include <cstdlib>

#include "platform/uart/serial_port.h"

namespace uart {

namespace {
constexpr auto PROBE_INTERVAL = std::chrono::seconds(1);
}

TLineFactory linesFromEnvironment(std::shared_ptr<TLineProblems> problems) {
    return [problems](int com) -> std::unique_ptr<THostLine> {
        const std::string variable = "VORN_COM" + std::to_string(com);
        // A variable that is set but empty still counts as given: openHostLine rejects it, and
        // there is no fallback to /dev/ttyS.
        const char* value = std::getenv(variable.c_str());
        std::string why;
        auto line = openHostLine(value ? value : "/dev/ttyS" + std::to_string(com - 1), why);
        // Only a value the user gave is worth a word: most machines have no /dev/ttyS0.
        if (problems && value) {
            if (line)
                problems->opened(com);
            else
                problems->failed(com, variable, value, why);
        }
        return line;
    };
}

TLineFactory singleLine(int com, std::unique_ptr<THostLine> line) {
    // std::function needs a copyable target, so the move-only line sits behind a shared pointer.
    // The first request for `com` takes it; later ones get nullptr.
    auto held = std::make_shared<std::unique_ptr<THostLine>>(std::move(line));
    return [com, held](int asked) { return asked == com ? std::move(*held) : nullptr; };
}

TLineFactory describedLine(int com, std::string description) {
    return [com, description](int asked) { return asked == com ? openHostLine(description) : nullptr; };
}

TMachine::TMachine(TLineFactory lines) : lines_(std::move(lines)) {}

TMachine::~TMachine() {
    // The service threads end before the controller and the flag they use.
    for (auto& port : ports_) port.reset();
}

TSerialPort* TMachine::portAt(std::uint16_t address, int& offset) {
    for (int i = 0; i < COM_PORTS; ++i) {
        if (address < COM_BASE[i] || address >= COM_BASE[i] + UART_REGISTERS) continue;
        offset = address - COM_BASE[i];
        std::lock_guard guard(portsLock_);
        const auto now = std::chrono::steady_clock::now();
        // A port once made stays until the destructor, so the pointer returned stays valid after
        // portsLock_ is released.
        if (!ports_[i] && (!probed_[i] || now - lastProbe_[i] >= PROBE_INTERVAL)) {
            probed_[i] = true;
            lastProbe_[i] = now;
            if (auto line = lines_(i + 1)) ports_[i] = std::make_unique<TSerialPort>(*this, i + 1, std::move(line));
        }
        return ports_[i].get();
    }
    return nullptr;
}

std::uint8_t TMachine::inb(std::uint16_t port) {
    if (port == PIC_COMMAND || port == PIC_DATA) {
        std::lock_guard guard(picLock_);
        return pic_.read(port);
    }
    int offset = 0;
    TSerialPort* uart = portAt(port, offset);
    return uart ? uart->read(offset) : 0xFF;
}

void TMachine::outb(std::uint16_t port, std::uint8_t value) {
    if (port == PIC_COMMAND || port == PIC_DATA) {
        {
            std::lock_guard guard(picLock_);
            pic_.write(port, value);
        }
        // A request unmasked or no longer blocked by one in service is delivered now.
        std::lock_guard guard(portsLock_);
        for (auto& p : ports_)
            if (p) p->poke();
        return;
    }
    int offset = 0;
    if (TSerialPort* uart = portAt(port, offset)) uart->write(offset, value);
}

void TMachine::setIrqLevel(int com, bool high) {
    std::lock_guard guard(picLock_);
    irqHigh_[com - 1] = high;
    const int irq = COM_IRQ[com - 1];
    bool level = false;
    // COM1 and COM3 share IRQ 4: when COM1 drops its output while COM3's is high, the line stays
    // high and the controller sees no new edge.
    for (int i = 0; i < COM_PORTS; ++i) level = level || (COM_IRQ[i] == irq && irqHigh_[i]);
    pic_.setLevel(irq, level);
}

void TMachine::deliverInterrupts() {
    {
        std::lock_guard guard(picLock_);
        if (pic_.nextRequest() < 0) return;
    }
    flag_.disable();
    for (;;) {
        int irq;
        {
            // Asked again because another service thread may have taken the request before the
            // flag was held. The lock ends before the handler runs, since the handler's own
            // controller access takes it.
            std::lock_guard guard(picLock_);
            irq = pic_.nextRequest();
            if (irq < 0) break;
            pic_.acknowledge(irq);
        }
        const TInterruptVector vector = vectors_.get(static_cast<std::uint8_t>(irq + 8));
        if (vector.routine) vector.routine(vector.context);
        {
            std::lock_guard guard(picLock_);
            // Without a handler the BIOS's default one acknowledges the line.
            if (!vector.routine) pic_.write(PIC_COMMAND, PIC_EOI);
        }
        {
            std::lock_guard guard(haltLock_);
            ++interrupts_;
        }
        haltWake_.notify_all();
    }
    flag_.enable();
}

void TMachine::halt(unsigned long seen, std::chrono::nanoseconds limit) {
    std::unique_lock guard(haltLock_);
    // An interrupt delivered between the caller's interruptCount() and this call has already
    // changed the count, so the wait returns at once.
    haltWake_.wait_for(guard, limit, [&] { return interrupts_.load() != seen; });
}

void TMachine::setReceiveHook(std::function<void()> hook) {
    std::lock_guard guard(hookLock_);
    receiveHook_ = std::move(hook);
}

void TMachine::receivedByte() {
    std::lock_guard guard(hookLock_);
    // The hook runs with hookLock_ held, so it must not call setReceiveHook itself: that would
    // deadlock.
    if (receiveHook_) receiveHook_();
}

}  // namespace uart
