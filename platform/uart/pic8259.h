#pragma once
// The 8259 interrupt controller as the PC programs it: eight request lines, the mask
// register (port 0x21), the in-service register and non-specific end of interrupt (0x20
// written to port 0x20). Line 0 has the highest priority. Requests are latched on a
// rising edge of a line, as the PC's BIOS programs the chip. Not thread-safe: TMachine
// locks around it.
#include <cstdint>

namespace uart {

constexpr std::uint16_t PIC_COMMAND = 0x20;
constexpr std::uint16_t PIC_DATA = 0x21;
constexpr std::uint8_t PIC_EOI = 0x20;
constexpr std::uint8_t PIC_BIOS_MASK = 0xB8;  // IRQ 3, 4, 5 and 7 masked at boot

struct TPic8259 {
    std::uint8_t imr = PIC_BIOS_MASK;  // mask register: a set bit blocks that line
    std::uint8_t irr = 0;              // latched requests
    std::uint8_t isr = 0;              // in service
    std::uint8_t levels = 0;           // the lines as the devices drive them now

    std::uint8_t read(std::uint16_t port) const;
    void write(std::uint16_t port, std::uint8_t value);
    void setLevel(int irq, bool high);
    // The line to deliver next (unmasked, requested, not blocked by one in service of
    // equal or higher priority), or -1.
    int nextRequest() const;
    // The processor takes the request: it moves from requested to in service.
    void acknowledge(int irq);
};

}  // namespace uart
