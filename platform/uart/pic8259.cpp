#include "platform/uart/pic8259.h"

namespace uart {

std::uint8_t TPic8259::read(std::uint16_t port) const {
    // Port 0x20 reads the request register, as after the BIOS's OCW3.
    return port == PIC_DATA ? imr : irr;
}

void TPic8259::write(std::uint16_t port, std::uint8_t value) {
    if (port == PIC_DATA) {
        imr = value;
        return;
    }
    if (value == PIC_EOI) {
        // Non-specific end of interrupt: the highest-priority line in service ends.
        for (int irq = 0; irq < 8; ++irq) {
            if (isr & (1u << irq)) {
                isr = static_cast<std::uint8_t>(isr & ~(1u << irq));
                break;
            }
        }
    }
    // The initialisation and other operation command words are not modelled: the
    // machine starts as the BIOS leaves the controller.
}

void TPic8259::setLevel(int irq, bool high) {
    const auto bit = static_cast<std::uint8_t>(1u << irq);
    if (high && !(levels & bit)) irr |= bit;  // rising edge
    if (!high) irr = static_cast<std::uint8_t>(irr & ~bit);  // a request withdrawn before it was taken
    levels = high ? static_cast<std::uint8_t>(levels | bit) : static_cast<std::uint8_t>(levels & ~bit);
}

int TPic8259::nextRequest() const {
    for (int irq = 0; irq < 8; ++irq) {
        const auto bit = 1u << irq;
        if (isr & bit) return -1;  // that line and every lower priority wait for its EOI
        if ((irr & bit) && !(imr & bit)) return irq;
    }
    return -1;
}

void TPic8259::acknowledge(int irq) {
    const auto bit = static_cast<std::uint8_t>(1u << irq);
    irr = static_cast<std::uint8_t>(irr & ~bit);
    isr |= bit;
}

}  // namespace uart
