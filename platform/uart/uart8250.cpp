/*
 * Models an 8250 UART's registers and the interrupt they raise, with no lock or clock of its own:
 * TSerialPort calls it under its lock and does the timing. The program's side uses read() and
 * write(). The line's side delivers bytes with receive() and carrier with setCarrier(), and
 * collects output with takeTransmit(), which a later transmitDone() must follow to free the
 * holding register. Changes to an interrupt cause end in updateIir(), and irqLine() derives the
 * output level from its result.
 */
#include "platform/uart/uart8250.h"

namespace uart {

void TUart8250::reset() { *this = TUart8250{}; }

std::uint8_t TUart8250::read(int offset) {
    std::uint8_t value = 0xFF;
    switch (offset) {
        case UART_RX:
            if (lcr & UART_LCR_DLAB) return dll;
            value = rbr;
            // Frees the buffer; while DR is set, TSerialPort keeps further bytes in its backlog.
            lsr = static_cast<std::uint8_t>(lsr & ~UART_LSR_DR);
            break;
        case UART_IER:
            return (lcr & UART_LCR_DLAB) ? dlm : ier;
        case UART_IIR:
            // Copied first, so the caller still sees the cause that updateIir() may replace below.
            value = iir;
            // Reading the identification that shows transmit-empty clears that interrupt.
            if ((iir & 0x0F) == UART_IIR_THRI) thrIpending = false;
            break;
        case UART_LCR:
            return lcr;
        case UART_MCR:
            return mcr;
        case UART_LSR:
            value = lsr;
            lsr = static_cast<std::uint8_t>(lsr & ~UART_LSR_ERRORS);  // errors clear on read
            break;
        case UART_MSR:
            value = msr;
            msr = static_cast<std::uint8_t>(msr & ~UART_MSR_DELTAS);
            break;
        case UART_SCR:
            return scr;
        default:
            return 0xFF;
    }
    updateIir();
    return value;
}

void TUart8250::write(int offset, std::uint8_t value) {
    switch (offset) {
        case UART_TX:
            if (lcr & UART_LCR_DLAB) {
                dll = value;
                return;
            }
            thr = value;
            thrLoaded = true;
            // Writing a byte acknowledges transmit-empty, which stays quiet until transmitDone().
            // A byte not yet taken is overwritten.
            thrIpending = false;
            lsr = static_cast<std::uint8_t>(lsr & ~(UART_LSR_THRE | UART_LSR_TEMT));
            break;
        case UART_IER: {
            if (lcr & UART_LCR_DLAB) {
                dlm = value;
                return;
            }
            const bool thriWasOn = ier & UART_IER_THRI;
            ier = value & 0x0F;
            // Enabling transmit-empty while the holding register is empty raises it at once.
            if ((ier & UART_IER_THRI) && !thriWasOn && (lsr & UART_LSR_THRE)) thrIpending = true;
            break;
        }
        case UART_LCR:
            lcr = value;
            return;
        case UART_MCR:
            mcr = value & 0x1F;
            // On leaving loop-back the looped inputs stay in msr until the next setCarrier().
            if (loopback()) updateLoopbackModemStatus();
            break;
        case UART_SCR:
            scr = value;
            return;
        default:
            return;  // IIR, LSR and MSR are read-only on the 8250
    }
    updateIir();
}

void TUart8250::receive(std::uint8_t byte) {
    // On overrun the unread byte is kept and the new one dropped.
    if (lsr & UART_LSR_DR) {
        lsr |= UART_LSR_OE;
    } else {
        rbr = byte;
        lsr |= UART_LSR_DR;
    }
    updateIir();
}

std::optional<std::uint8_t> TUart8250::takeTransmit() {
    if (!thrLoaded) return std::nullopt;
    // THRE stays clear here, so the program sees the register as full while its byte is on the
    // wire.
    thrLoaded = false;
    return thr;
}

void TUart8250::transmitDone() {
    // No transmit shift register of its own: the holding register frees only when its
    // byte has left the wire, so a sender keeps to the programmed speed.
    lsr |= UART_LSR_THRE | UART_LSR_TEMT;
    thrIpending = true;
    updateIir();
}

void TUart8250::setCarrier(bool present) {
    // In loop-back the modem inputs come from mcr, so the real line must not overwrite them.
    if (loopback()) return;
    setModemInputs(present ? UART_MSR_CTS | UART_MSR_DSR | UART_MSR_DCD : 0);
}

void TUart8250::setModemInputs(std::uint8_t inputs) {
    const std::uint8_t old = msr & 0xF0;
    const std::uint8_t changed = old ^ inputs;
    // Unread deltas are carried over, so an input that flips and returns between two MSR reads
    // still shows as changed.
    std::uint8_t deltas = msr & UART_MSR_DELTAS;
    if (changed & UART_MSR_CTS) deltas |= UART_MSR_DCTS;
    if (changed & UART_MSR_DSR) deltas |= UART_MSR_DDSR;
    if (changed & UART_MSR_DCD) deltas |= UART_MSR_DDCD;
    // Ring is flagged only when it goes off; the other three inputs are flagged in both
    // directions.
    if ((old & UART_MSR_RI) && !(inputs & UART_MSR_RI)) deltas |= UART_MSR_TERI;
    msr = static_cast<std::uint8_t>(inputs | deltas);
    updateIir();
}

void TUart8250::updateLoopbackModemStatus() {
    // Loop-back wires RTS to CTS, DTR to DSR, OUT1 to RI and OUT2 to DCD.
    std::uint8_t inputs = 0;
    if (mcr & UART_MCR_RTS) inputs |= UART_MSR_CTS;
    if (mcr & UART_MCR_DTR) inputs |= UART_MSR_DSR;
    if (mcr & UART_MCR_OUT1) inputs |= UART_MSR_RI;
    if (mcr & UART_MCR_OUT2) inputs |= UART_MSR_DCD;
    setModemInputs(inputs);
}

// Recomputes iir from the current causes, so a lower one surfaces once a higher one clears. With
// both enabled, an unread byte hides a pending transmit-empty until RX is read.
void TUart8250::updateIir() {
    // Priority: receiver line status, received data, transmit empty, modem status.
    if ((ier & UART_IER_RLSI) && (lsr & UART_LSR_ERRORS))
        iir = UART_IIR_RLSI;
    else if ((ier & UART_IER_RDI) && (lsr & UART_LSR_DR))
        iir = UART_IIR_RDI;
    else if ((ier & UART_IER_THRI) && thrIpending)
        iir = UART_IIR_THRI;
    else if ((ier & UART_IER_MSI) && (msr & UART_MSR_DELTAS))
        iir = UART_IIR_MSI;
    else
        iir = UART_IIR_NO_INT;
}

bool TUart8250::irqLine() const {
    // In loop-back the OUT2 pin is cut off from the interrupt line.
    return !(iir & UART_IIR_NO_INT) && (mcr & UART_MCR_OUT2) && !loopback();
}

TLineSettings TUart8250::settings() const {
    TLineSettings s;
    const unsigned divisor = (dlm << 8) | dll;
    // A zero divisor counts as 65536, which also avoids a division by zero.
    s.baud = UART_CLOCK_BAUD / (divisor ? divisor : 0x10000);
    s.dataBits = 5 + (lcr & UART_LCR_WLEN);
    s.stopBits = (lcr & UART_LCR_STOP) ? 2 : 1;
    // Stick parity sends a constant bit: space (0) with even selected, mark (1) otherwise.
    if (!(lcr & UART_LCR_PARITY))
        s.parity = 'N';
    else if (lcr & UART_LCR_SPAR)
        s.parity = (lcr & UART_LCR_EPAR) ? 'S' : 'M';
    else
        s.parity = (lcr & UART_LCR_EPAR) ? 'E' : 'O';
    return s;
}

std::chrono::nanoseconds TUart8250::characterTime() const {
    const unsigned divisor = (dlm << 8) | dll;
    const long long clocks = divisor ? divisor : 0x10000;
    const TLineSettings s = settings();
    // Start, data, parity and stop bits: 8N1 is 1 + 8 + 0 + 1 = 10, so divisor 12 gives 120
    // clocks. The product is computed in long long because the nanosecond factor would overflow 32
    // bits.
    const long long bits = 1 + s.dataBits + (s.parity == 'N' ? 0 : 1) + s.stopBits;
    return std::chrono::nanoseconds(bits * clocks * 1'000'000'000LL / UART_CLOCK_BAUD);
}

}  // namespace uart
