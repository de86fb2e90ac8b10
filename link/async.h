#pragma once
// ASYNC: the interrupt-driven driver for the serial ports COM1..COM4. It programs the
// 8250/16450 UARTs through their I/O ports, hooks their IRQ lines at the 8259 and moves
// bytes between the UARTs and one receive and one transmit ring per port, exactly as on
// the PC; the machine it runs on (ports, vectors, the interrupt flag) is uart::TMachine.
// The waiting routines sleep in the machine's HLT instead of spinning.
#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/uart/machine.h"

namespace comlink {

constexpr std::uint8_t C_MAXPORT = 4;
constexpr std::array<std::uint16_t, 5> C_PORTADDR{0, 0x3F8, 0x2F8, 0x3E8, 0x2E8};  // 1..4
constexpr std::array<std::uint8_t, 5> C_PORTINT{0, 4, 3, 4, 3};                    // 1..4
constexpr std::uint8_t TESTBYTE1 = 0x0F;
constexpr std::uint8_t TESTBYTE2 = 0xF1;
constexpr unsigned long C_MINBAUD = 50;
constexpr unsigned long C_MAXBAUD = 115200;
constexpr std::uint8_t C_NOPARITY = 0;
constexpr std::uint8_t C_ODDPARITY = 8;
constexpr std::uint8_t C_EVENPARITY = 24;
constexpr std::uint8_t C_MARKPARITY = 40;
constexpr std::uint8_t C_SPACEPARITY = 56;
constexpr std::uint8_t C_STOPBIT1 = 0;
constexpr std::uint8_t C_STOPBIT2 = 4;

// C_STATUS bits.
constexpr std::uint8_t C_INEMPTY = 0x01;
constexpr std::uint8_t C_INFULL = 0x02;
constexpr std::uint8_t C_OUTEMPTY = 0x04;
constexpr std::uint8_t C_OUTFULL = 0x08;
constexpr std::uint8_t C_INOVERFLOW = 0x10;
constexpr std::uint8_t C_OUTOVERFLOW = 0x20;

// A limit on a wait for received bytes; none means as long as it takes.
using TWaitLimit = std::optional<std::chrono::milliseconds>;

class TASYNC {
public:
    // The unit's start-up: every port closed, no rings, status 0x05.
    explicit TASYNC(uart::TMachine& machine);
    // A program must close its port before it ends; ports left open are closed here all
    // the same, so the machine's service threads never call a driver that is gone.
    ~TASYNC();
    TASYNC(const TASYNC&) = delete;
    TASYNC& operator=(const TASYNC&) = delete;

    bool OPENCOM(std::uint8_t COMPORT, std::uint16_t INBUFFERSIZE, std::uint16_t OUTBUFFERSIZE);
    void COMPARAMS(std::uint8_t COMPORT, std::uint32_t BAUD, std::uint8_t WORDSIZE, char PARITY,
                   std::uint8_t STOPBITS);
    void CLOSECOM(std::uint8_t COMPORT);
    void CLEARCOM(std::uint8_t COMPORT, char WHICH);
    bool COMEXIST(std::uint8_t COMPORT);
    std::uint8_t COMREADCH(std::uint8_t COMPORT);
    std::uint8_t COMREADCHW(std::uint8_t COMPORT);
    void COMWRITECH(std::uint8_t COMPORT, std::uint8_t CH);
    void COMWRITECHW(std::uint8_t COMPORT, std::uint8_t CH);
    void COMWRITE(std::uint8_t COMPORT, const std::string& ST);  // at most 255 characters
    void COMWRITELN(std::uint8_t COMPORT, const std::string& ST);
    void COMREADLN(std::uint8_t COMPORT, std::string& ST, std::uint8_t SIZE, bool ECHO);
    void COMWAITFORCLEAR(std::uint8_t COMPORT);

    // The same reads with a limit on each wait for a byte: empty (COMREADLN: false, the
    // text as far as it came) when the limit passes without one.
    std::optional<std::uint8_t> COMREADCHW(std::uint8_t COMPORT, TWaitLimit limit);
    bool COMREADLN(std::uint8_t COMPORT, std::string& ST, std::uint8_t SIZE, bool ECHO,
                   TWaitLimit limit);
    // Sleeps until a received byte waits in the ring or `limit` passes; true when one waits.
    bool COMWAITRECEIVED(std::uint8_t COMPORT, std::chrono::milliseconds limit);
    // Whether the other end went away since the port opened or this was last asked: the
    // handler saw the modem status drop carrier (DCD) or data-set-ready (DSR), as a
    // cable pulled, a hung-up pty or a closed TCP connection shows. Asking clears it.
    bool COMCARRIERLOST(std::uint8_t COMPORT);

    // The interrupt service routine for all open ports, installed in the vector table.
    void INT_HANDLER();

    std::uint8_t C_MAXCOM = 4;
    std::array<bool, 5> C_PORTOPEN{};
    std::array<std::unique_ptr<std::uint8_t[]>, 5> C_INBUFPTR;
    std::array<std::unique_ptr<std::uint8_t[]>, 5> C_OUTBUFPTR;
    std::array<std::uint16_t, 5> C_INSIZE{}, C_OUTSIZE{};
    std::array<std::uint16_t, 5> C_INHEAD{}, C_INTAIL{}, C_OUTHEAD{}, C_OUTTAIL{};
    std::array<std::uint8_t, 5> C_STATUS{};
    // Flow control: never switched on in this system (C_CTRL stays 0).
    std::array<std::uint8_t, 5> C_CTRL{};
    std::array<std::uint16_t, 5> C_RTSON{}, C_RTSOFF{};
    std::array<std::uint8_t, 5> C_STARTCHAR{}, C_STOPCHAR{};
    std::array<std::uint16_t, 5> C_XL3PTR{};
    std::array<uart::TInterruptVector, 16> C_OLDINTVEC{};  // by IRQ line
    // Set by the handler when a modem status read shows DCD or DSR gone off.
    std::array<bool, 5> C_CARRIERLOST{};
    // DCD and DSR as the last modem status read showed them.
    std::array<std::uint8_t, 5> C_MODEMLINES{};

private:
    static void interruptEntry(void* driver);
    uart::TInterruptVector handlerVector();
    bool usable(std::uint8_t port) const;
    void discardPending(std::uint16_t base);  // reads MSR, LSR, RBR and IIR
    void queue(std::uint8_t port, std::uint8_t ch);
    // Sleeps in HLT while `busy` holds, at most `limit`; false on time-out or a closed port.
    bool waitWhile(std::uint8_t port, bool (TASYNC::*busy)(std::uint8_t), TWaitLimit limit);
    bool receiveEmpty(std::uint8_t port);
    bool transmitBlocked(std::uint8_t port);
    bool transmitPending(std::uint8_t port);
    void serviceReceive(std::uint8_t port);
    void serviceTransmit(std::uint8_t port);
    void transmitNudge(std::uint8_t port);
    void transmitInterruptFollowsRing(std::uint8_t port);
    // The handler's read of the modem status, which clears its change bits: a drop of
    // DCD or DSR is kept in C_CARRIERLOST: a change to off, or a change of a line that was
    // on, which went off and is back by the time of the read.
    void readModemStatus(std::uint8_t port);

    uart::TMachine& pc_;
};

}  // namespace comlink
