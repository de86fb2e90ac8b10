#pragma once
// One 8250/16450 UART at register level: no FIFO, one receive buffer and one transmit
// holding register. The host side (TSerialPort) feeds received bytes in and takes
// transmitted bytes out at the line's pace; the program side reads and writes the
// registers. Not thread-safe: its owner locks around every call.
#include <chrono>
#include <cstdint>
#include <optional>

#include "platform/uart/host_line.h"

namespace uart {

// Register offsets from the base address.
constexpr int UART_RX = 0;   // receive buffer (read), divisor latch low with DLAB
constexpr int UART_TX = 0;   // transmit holding (write)
constexpr int UART_IER = 1;  // interrupt enable, divisor latch high with DLAB
constexpr int UART_IIR = 2;  // interrupt identification (read)
constexpr int UART_LCR = 3;
constexpr int UART_MCR = 4;
constexpr int UART_LSR = 5;
constexpr int UART_MSR = 6;
constexpr int UART_SCR = 7;
constexpr int UART_REGISTERS = 8;

constexpr std::uint8_t UART_IER_RDI = 0x01;   // received data available
constexpr std::uint8_t UART_IER_THRI = 0x02;  // transmit holding register empty
constexpr std::uint8_t UART_IER_RLSI = 0x04;  // receiver line status
constexpr std::uint8_t UART_IER_MSI = 0x08;   // modem status

constexpr std::uint8_t UART_IIR_NO_INT = 0x01;
constexpr std::uint8_t UART_IIR_MSI = 0x00;
constexpr std::uint8_t UART_IIR_THRI = 0x02;
constexpr std::uint8_t UART_IIR_RDI = 0x04;
constexpr std::uint8_t UART_IIR_RLSI = 0x06;

constexpr std::uint8_t UART_LCR_WLEN = 0x03;  // word length - 5
constexpr std::uint8_t UART_LCR_STOP = 0x04;  // two stop bits
constexpr std::uint8_t UART_LCR_PARITY = 0x08;
constexpr std::uint8_t UART_LCR_EPAR = 0x10;
constexpr std::uint8_t UART_LCR_SPAR = 0x20;  // stick parity (mark or space)
constexpr std::uint8_t UART_LCR_SBC = 0x40;   // send break
constexpr std::uint8_t UART_LCR_DLAB = 0x80;

constexpr std::uint8_t UART_MCR_DTR = 0x01;
constexpr std::uint8_t UART_MCR_RTS = 0x02;
constexpr std::uint8_t UART_MCR_OUT1 = 0x04;
constexpr std::uint8_t UART_MCR_OUT2 = 0x08;  // on the PC: gates the interrupt line
constexpr std::uint8_t UART_MCR_LOOP = 0x10;

constexpr std::uint8_t UART_LSR_DR = 0x01;
constexpr std::uint8_t UART_LSR_OE = 0x02;
constexpr std::uint8_t UART_LSR_PE = 0x04;
constexpr std::uint8_t UART_LSR_FE = 0x08;
constexpr std::uint8_t UART_LSR_BI = 0x10;
constexpr std::uint8_t UART_LSR_THRE = 0x20;
constexpr std::uint8_t UART_LSR_TEMT = 0x40;
constexpr std::uint8_t UART_LSR_ERRORS = UART_LSR_OE | UART_LSR_PE | UART_LSR_FE | UART_LSR_BI;

constexpr std::uint8_t UART_MSR_DCTS = 0x01;
constexpr std::uint8_t UART_MSR_DDSR = 0x02;
constexpr std::uint8_t UART_MSR_TERI = 0x04;
constexpr std::uint8_t UART_MSR_DDCD = 0x08;
constexpr std::uint8_t UART_MSR_CTS = 0x10;
constexpr std::uint8_t UART_MSR_DSR = 0x20;
constexpr std::uint8_t UART_MSR_RI = 0x40;
constexpr std::uint8_t UART_MSR_DCD = 0x80;
constexpr std::uint8_t UART_MSR_DELTAS = 0x0F;

constexpr unsigned long UART_CLOCK_BAUD = 115200;  // 1.8432 MHz / 16

struct TUart8250 {
    std::uint8_t rbr = 0;
    std::uint8_t thr = 0;
    std::uint8_t ier = 0;
    std::uint8_t iir = UART_IIR_NO_INT;
    std::uint8_t lcr = 0;
    std::uint8_t mcr = 0;
    std::uint8_t lsr = UART_LSR_THRE | UART_LSR_TEMT;
    std::uint8_t msr = 0;
    std::uint8_t scr = 0;
    std::uint8_t dll = 0x0C;  // 9600 baud until programmed
    std::uint8_t dlm = 0;
    bool thrIpending = false;  // a transmit-empty interrupt is owed
    bool thrLoaded = false;    // thr holds a byte the transmitter has not taken yet

    void reset();
    std::uint8_t read(int offset);
    void write(int offset, std::uint8_t value);

    // Host side. A byte arrives from the wire (or from the loop-back): with a byte still
    // unread it is lost and the overrun bit set, as on the chip.
    void receive(std::uint8_t byte);
    // The transmitter takes the byte in thr to send it; empty when there is none.
    std::optional<std::uint8_t> takeTransmit();
    // The byte taken last has left the wire: the holding register is free again.
    void transmitDone();
    // The peer's presence as CTS, DSR and DCD (ignored in loop-back).
    void setCarrier(bool present);

    bool loopback() const { return mcr & UART_MCR_LOOP; }
    // The interrupt output as the PC sees it: a pending condition, gated by OUT2.
    bool irqLine() const;
    TLineSettings settings() const;
    // One character on the wire: start bit, data bits, parity and stop bits.
    std::chrono::nanoseconds characterTime() const;

private:
    void updateIir();
    void updateLoopbackModemStatus();
    void setModemInputs(std::uint8_t inputs);  // the upper four MSR bits
};

}  // namespace uart
