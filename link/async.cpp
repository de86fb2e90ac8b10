/*
 * Moves bytes between the serial ports and their callers through one receive and one transmit ring
 * per port. Callers touch the rings with interrupts off, while INT_HANDLER fills and drains them
 * from the UART side; the bits in C_STATUS tell a full ring from an empty one. OPENCOM comes first
 * and takes the rings and the interrupt line; COMPARAMS then sets the line format, lets the UART's
 * interrupts through and empties the rings, so it belongs before the first read or write. Sending
 * is started by switching on the transmit-empty interrupt, after which the handler fetches the
 * bytes. The waiting calls go through waitWhile, which repeats a small test between short sleeps.
 */
#include "link/async.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <new>
#include <thread>
#include <utility>

#include "platform/uart/uart8250.h"

namespace comlink {

using namespace uart;

namespace {

constexpr std::uint8_t BELL = 7;
constexpr std::uint8_t BACKSPACE = 8;
constexpr std::uint8_t LINEFEED = 10;
constexpr std::uint8_t RETURN = 13;
constexpr std::uint8_t CANCEL = 24;  // control-X
constexpr std::uint8_t BLANK = 32;
// A wait wakes at least this often, also when an interrupt slips in between its test and
// its sleep.
constexpr auto WAIT_SLICE = std::chrono::milliseconds(10);

std::uint16_t reg(std::uint8_t port, int offset) { return static_cast<std::uint16_t>(C_PORTADDR[port] + offset); }

// The ring rules: a write advances the head and then stores, a read advances the tail
// and then fetches; each reports whether head and tail now meet (full or empty).
bool ringPut(std::uint8_t* ring, std::uint16_t& head, std::uint16_t tail, std::uint16_t size, std::uint8_t ch) {
    // Every slot is used, so head == tail means either full or empty and only the status bits can
    // tell which. With size 4 and both at 0, writes land in 1, 2, 3 and 0, and the fourth returns
    // true: full. The caller must not write to a ring already marked full, as that would overwrite
    // the oldest byte.
    head = static_cast<std::uint16_t>((head + 1) % size);
    ring[head] = ch;
    return head == tail;
}

// The caller must know the ring is not empty. True here means that the byte just taken was the
// last one.
bool ringTake(const std::uint8_t* ring, std::uint16_t head, std::uint16_t& tail, std::uint16_t size, std::uint8_t& ch) {
    tail = static_cast<std::uint16_t>((tail + 1) % size);
    ch = ring[tail];
    return head == tail;
}

}  // namespace

TASYNC::TASYNC(TMachine& machine) : pc_(machine) {
    for (std::uint8_t p = 1; p <= C_MAXPORT; ++p) {
        C_STARTCHAR[p] = 17;
        C_STOPCHAR[p] = 19;
        C_STATUS[p] = C_INEMPTY | C_OUTEMPTY;
    }
}

TASYNC::~TASYNC() {
    for (std::uint8_t p = 1; p <= C_MAXPORT; ++p)
        if (C_PORTOPEN[p]) CLOSECOM(p);
}

// The vector table holds a plain function and a pointer, so this turns the pointer back into the
// driver. It relies on handlerVector having stored `this` there.
void TASYNC::interruptEntry(void* driver) { static_cast<TASYNC*>(driver)->INT_HANDLER(); }

TInterruptVector TASYNC::handlerVector() { return {&TASYNC::interruptEntry, this}; }

// Index 0 of the port tables is unused. C_MAXCOM can be lowered while running, which shuts higher
// ports out of reading and writing; CLOSECOM tests C_MAXPORT instead and can still close them.
bool TASYNC::usable(std::uint8_t port) const { return port >= 1 && port <= C_MAXCOM && port <= C_MAXPORT && C_PORTOPEN[port]; }

// Each of these reads clears one cause of interrupt in the UART: modem change, line error,
// received byte, transmitter empty. A byte waiting in the receive register is lost.
void TASYNC::discardPending(std::uint16_t base) {
    pc_.inb(base + UART_MSR);
    pc_.inb(base + UART_LSR);
    pc_.inb(base + UART_RX);
    pc_.inb(base + UART_IIR);
}

bool TASYNC::COMEXIST(std::uint8_t COMPORT) {
    if (COMPORT < 1 || COMPORT > C_MAXPORT) return false;
    const std::uint16_t base = C_PORTADDR[COMPORT];
    const std::uint8_t savedMcr = pc_.inb(base + UART_MCR);
    const std::uint8_t savedLcr = pc_.inb(base + UART_LCR);
    // In loop-back the chip feeds its transmitter to its own receiver, so the test bytes do not go
    // out on the cable.
    pc_.outb(base + UART_MCR, UART_MCR_LOOP);
    // With DLAB set, offsets 0 and 1 are the divisor latch instead of the data and
    // interrupt-enable registers, so it must be on before the old divisor can be read.
    pc_.outb(base + UART_LCR, UART_LCR_DLAB);
    const std::uint8_t savedDll = pc_.inb(base + 0);
    const std::uint8_t savedDlm = pc_.inb(base + 1);
    pc_.outb(base + 0, 4);
    pc_.outb(base + 1, 0);
    // Eight data bits, no parity, one stop bit; this also clears DLAB, so offset 0 carries data
    // again. Divisor 4 is 28800 baud.
    pc_.outb(base + UART_LCR, 0x03);
    // Two different patterns, because a port that gives back one fixed value could match at most
    // one of them.
    for (const std::uint8_t pattern : {TESTBYTE1, TESTBYTE2}) {
        pc_.outb(base + UART_TX, pattern);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // The byte needs well under a millisecond on the chip, but the machine's service
        // thread may come late on a loaded host: while the line status shows nothing
        // received yet, give it up to a second more. Without a UART the status reads
        // 0xFF, data ready included, so a missing port still fails at once.
        for (int ms = 0; ms < 1000 && !(pc_.inb(base + UART_LSR) & UART_LSR_DR); ++ms)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (pc_.inb(base + UART_RX) != pattern) return false;
    }
    // DLAB must be on again to put the divisor back. Loop-back ends last, when the line settings
    // are already the old ones.
    pc_.outb(base + UART_LCR, UART_LCR_DLAB);
    pc_.outb(base + 0, savedDll);
    pc_.outb(base + 1, savedDlm);
    pc_.outb(base + UART_LCR, savedLcr);
    pc_.outb(base + UART_MCR, savedMcr);
    return true;
}

bool TASYNC::OPENCOM(std::uint8_t COMPORT, std::uint16_t INBUFFERSIZE, std::uint16_t OUTBUFFERSIZE) {
    // The open test stands before COMEXIST, whose loop-back would disturb a port in use. Opening
    // an open port therefore fails and leaves it running.
    if (COMPORT < 1 || COMPORT > C_MAXPORT || C_PORTOPEN[COMPORT] || !COMEXIST(COMPORT)) return false;
    // The rings come first, so a port whose ring cannot be had is left untouched and
    // closed. An empty ring could hold nothing (and its index arithmetic divide by zero).
    if (INBUFFERSIZE == 0 || OUTBUFFERSIZE == 0) return false;
    std::unique_ptr<std::uint8_t[]> in(new (std::nothrow) std::uint8_t[INBUFFERSIZE]);
    std::unique_ptr<std::uint8_t[]> out(new (std::nothrow) std::uint8_t[OUTBUFFERSIZE]);
    if (!in || !out) return false;

    const std::uint16_t base = C_PORTADDR[COMPORT];
    pc_.disable();
    // The transmit-empty interrupt stays off until queue has something to send.
    pc_.outb(base + UART_IER, UART_IER_RDI | UART_IER_RLSI | UART_IER_MSI);
    discardPending(base);
    const std::uint8_t irq = C_PORTINT[COMPORT];
    // COM1 and COM3 share IRQ 4, COM2 and COM4 IRQ 3. When the second of a pair opens, the handler
    // is already installed; saving the vector again would record our own handler as the old one,
    // and the last close would put that back.
    if (!(pc_.getIntVec(irq + 8) == handlerVector())) {
        C_OLDINTVEC[irq] = pc_.getIntVec(irq + 8);
        pc_.setIntVec(irq + 8, handlerVector());
        // A zero bit in the 8259's mask lets a line through: for IRQ 4, bit 0x10 is cleared. Its
        // vector is 12, as IRQ 0 starts at 8.
        pc_.outb(PIC_DATA, pc_.inb(PIC_DATA) & ~(1u << irq));
    }
    C_INSIZE[COMPORT] = INBUFFERSIZE;
    C_OUTSIZE[COMPORT] = OUTBUFFERSIZE;
    C_INBUFPTR[COMPORT] = std::move(in);
    C_OUTBUFPTR[COMPORT] = std::move(out);
    C_RTSON[COMPORT] = INBUFFERSIZE - 2;
    C_RTSOFF[COMPORT] = INBUFFERSIZE - 1;
    C_STARTCHAR[COMPORT] = 17;
    C_STOPCHAR[COMPORT] = 19;
    // The loop-back test took the modem inputs away for a moment: no drop of this line.
    C_CARRIERLOST[COMPORT] = false;
    // The starting point for readModemStatus, which needs to know whether a line was on before it
    // changed.
    C_MODEMLINES[COMPORT] = pc_.inb(base + UART_MSR) & (UART_MSR_DCD | UART_MSR_DSR);
    // Set only when rings and sizes are in place, since INT_HANDLER serves whatever port is marked
    // open.
    C_PORTOPEN[COMPORT] = true;
    pc_.enable();
    return true;
}

void TASYNC::COMPARAMS(std::uint8_t COMPORT, std::uint32_t BAUD, std::uint8_t WORDSIZE, char PARITY,
                       std::uint8_t STOPBITS) {
    if (COMPORT < 1 || COMPORT > C_MAXPORT || !C_PORTOPEN[COMPORT]) return;
    const std::uint16_t base = C_PORTADDR[COMPORT];
    pc_.disable();
    // The clamp also keeps the division below from meeting zero: a BAUD of 0 becomes 50.
    const unsigned long baud = std::clamp<unsigned long>(BAUD, C_MINBAUD, C_MAXBAUD);
    // This is 115200 / baud. 9600 gives 2304 / 192 = 12, so the latch gets 12 and 0; 50 gives
    // 2304, which is 0 in the low byte and 9 in the high one.
    const auto divisor = static_cast<std::uint16_t>(std::lround(2304.0 / (static_cast<double>(baud) / 50.0)));
    const auto DIVLSB = static_cast<std::uint8_t>(divisor & 0xFF);
    const auto DIVMSB = static_cast<std::uint8_t>(divisor >> 8);
    std::uint8_t parity = 0;
    switch (std::toupper(static_cast<unsigned char>(PARITY))) {
        case 'N': parity = C_NOPARITY; break;
        case 'O': parity = C_ODDPARITY; break;
        case 'E': parity = C_EVENPARITY; break;
        case 'M': parity = C_MARKPARITY; break;
        case 'S': parity = C_SPACEPARITY; break;
        default: break;
    }
    // Values out of range fall back quietly: an unknown parity letter to none, other stop-bit
    // counts to one, other word sizes to 8 bits. For 7 bits, even parity and one stop bit the sum
    // below is 24 + 0 + 2 = 26.
    const std::uint8_t stop = STOPBITS == 1 ? C_STOPBIT1 : STOPBITS == 2 ? C_STOPBIT2 : 0;
    const std::uint8_t word = WORDSIZE >= 5 && WORDSIZE <= 8 ? WORDSIZE - 5 : 3;
    pc_.inb(base + UART_LSR);
    pc_.inb(base + UART_RX);
    const auto lcr = static_cast<std::uint8_t>(parity + stop + word);
    pc_.outb(base + UART_LCR, lcr);
    pc_.outb(base + UART_LCR, lcr | UART_LCR_DLAB);
    pc_.outb(base + 0, DIVLSB);
    pc_.outb(base + 1, DIVMSB);
    pc_.outb(base + UART_LCR, lcr);
    discardPending(base);
    // On the PC, OUT2 connects the UART's interrupt output to the IRQ line; without it the handler
    // would not be called. DTR and RTS tell the other end that we are ready.
    pc_.outb(base + UART_MCR, UART_MCR_DTR | UART_MCR_RTS | UART_MCR_OUT2);
    CLEARCOM(COMPORT, 'B');
    pc_.enable();
}

void TASYNC::CLOSECOM(std::uint8_t COMPORT) {
    if (COMPORT < 1 || COMPORT > C_MAXPORT || !C_PORTOPEN[COMPORT]) return;
    const std::uint16_t base = C_PORTADDR[COMPORT];
    pc_.disable();
    pc_.outb(base + UART_MCR, 0);
    pc_.outb(base + UART_IER, 0);
    // Cleared before the search below, so that this port does not count itself as a user of the
    // line.
    C_PORTOPEN[COMPORT] = false;
    const std::uint8_t irq = C_PORTINT[COMPORT];
    bool shared = false;
    for (std::uint8_t p = 1; p <= C_MAXCOM && p <= C_MAXPORT; ++p) shared = shared || (C_PORTOPEN[p] && C_PORTINT[p] == irq);
    // With COM1 and COM3 both open, closing COM1 must leave IRQ 4 unmasked and the handler
    // installed for COM3. Only the last user masks the line and gives the old vector back.
    if (!shared) {
        pc_.outb(PIC_DATA, pc_.inb(PIC_DATA) | (1u << irq));
        pc_.setIntVec(irq + 8, C_OLDINTVEC[irq]);
    }
    discardPending(base);
    // The rings go while interrupts are off and after the port is marked closed, so the handler
    // cannot reach freed memory.
    C_INBUFPTR[COMPORT].reset();
    C_OUTBUFPTR[COMPORT].reset();
    pc_.enable();
}

// WHICH is 'I', 'O' or 'B' for both, in either case. Bytes still queued for sending are dropped,
// not sent.
void TASYNC::CLEARCOM(std::uint8_t COMPORT, char WHICH) {
    if (!usable(COMPORT)) return;
    const std::uint16_t base = C_PORTADDR[COMPORT];
    const int which = std::toupper(static_cast<unsigned char>(WHICH));
    pc_.disable();
    std::uint8_t& status = C_STATUS[COMPORT];
    if (which == 'I' || which == 'B') {
        // Equal indexes alone could also mean full; the C_INEMPTY bit set below decides.
        C_INHEAD[COMPORT] = C_INTAIL[COMPORT] = 0;
        status = static_cast<std::uint8_t>((status & ~(C_INFULL | C_INOVERFLOW)) | C_INEMPTY);
        discardPending(base);
    }
    if (which == 'O' || which == 'B') {
        C_OUTHEAD[COMPORT] = C_OUTTAIL[COMPORT] = 0;
        status = static_cast<std::uint8_t>((status & ~(C_OUTFULL | C_OUTOVERFLOW)) | C_OUTEMPTY);
        pc_.inb(base + UART_IIR);
        pc_.inb(base + UART_MSR);
        pc_.inb(base + UART_LSR);
    }
    // Reading the identification register above takes back a transmit-empty interrupt
    // that was owed. Left so, the enable bit stays on with nobody to clear it (a later
    // enable is no new edge, so queued bytes wait and COMWAITFORCLEAR never returns).
    // Set the bit from the ring again: off when it is empty, else switched off and on
    // so that an empty transmit register raises the interrupt afresh.
    const std::uint16_t ier = base + UART_IER;
    const auto quiet = static_cast<std::uint8_t>(pc_.inb(ier) & ~UART_IER_THRI);
    pc_.outb(ier, quiet);
    if (!(status & C_OUTEMPTY)) pc_.outb(ier, quiet | UART_IER_THRI);
    pc_.enable();
}

// Does not wait. A 0 can be a received zero byte, an empty ring or an unusable port;
// COMWAITRECEIVED tells beforehand whether a byte is there.
std::uint8_t TASYNC::COMREADCH(std::uint8_t COMPORT) {
    if (!usable(COMPORT)) return 0;
    pc_.disable();
    std::uint8_t& status = C_STATUS[COMPORT];
    if (status & C_INEMPTY) {
        pc_.enable();
        return 0;
    }
    std::uint8_t ch = 0;
    const bool empty = ringTake(C_INBUFPTR[COMPORT].get(), C_INHEAD[COMPORT], C_INTAIL[COMPORT], C_INSIZE[COMPORT], ch);
    // One byte taken makes room, so the overflow mark lasts only until the next successful read.
    status = static_cast<std::uint8_t>(status & ~(C_INFULL | C_INOVERFLOW));
    if (empty) status |= C_INEMPTY;
    pc_.enable();
    return ch;
}

// The tests for waitWhile: true means keep waiting.
bool TASYNC::receiveEmpty(std::uint8_t port) { return C_STATUS[port] & C_INEMPTY; }
bool TASYNC::transmitBlocked(std::uint8_t port) { return C_STATUS[port] & (C_OUTFULL | C_OUTOVERFLOW); }

// Turns false once the last byte has been handed to the UART, which may still be shifting it out
// on the line.
bool TASYNC::transmitPending(std::uint8_t port) {
    // Status and the transmit-empty enable are read with interrupts on, as the waiting
    // loop on the PC polls them.
    return !(C_STATUS[port] & C_OUTEMPTY) || (pc_.inb(reg(port, UART_IER)) & UART_IER_THRI);
}

bool TASYNC::waitWhile(std::uint8_t port, bool (TASYNC::*busy)(std::uint8_t), TWaitLimit limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit.value_or(std::chrono::milliseconds(0));
    for (;;) {
        // Read before the test, so that an interrupt arriving after it makes the count differ from
        // the one given to halt.
        const unsigned long seen = pc_.interruptCount();
        // Asked again on each round, because the port may be closed during the sleep.
        if (!usable(port)) return false;
        // Tested with interrupts off for the moment of the test only, so the handler's
        // last change is the one seen.
        pc_.disable();
        const bool waiting = (this->*busy)(port);
        pc_.enable();
        // The test comes before the limit, so a limit of 0 is a single poll and a byte already
        // there is not reported as a time-out.
        if (!waiting) return true;
        auto slice = std::chrono::duration_cast<std::chrono::nanoseconds>(WAIT_SLICE);
        if (limit) {
            const auto left = deadline - std::chrono::steady_clock::now();
            if (left <= std::chrono::nanoseconds::zero()) return false;
            // The last sleep is cut to the time left: full sleeps under a limit of 25 ms run about
            // 10, 10 and 5 ms.
            slice = std::min(slice, std::chrono::duration_cast<std::chrono::nanoseconds>(left));
        }
        pc_.halt(seen, slice);
    }
}

std::uint8_t TASYNC::COMREADCHW(std::uint8_t COMPORT) { return COMREADCHW(COMPORT, std::nullopt).value_or(0); }

// A port unusable at the call gives 0, not an empty result; empty means the limit passed or the
// port was closed during the wait.
std::optional<std::uint8_t> TASYNC::COMREADCHW(std::uint8_t COMPORT, TWaitLimit limit) {
    if (!usable(COMPORT)) return 0;
    if (!waitWhile(COMPORT, &TASYNC::receiveEmpty, limit)) return std::nullopt;
    return COMREADCH(COMPORT);
}

bool TASYNC::COMWAITRECEIVED(std::uint8_t COMPORT, std::chrono::milliseconds limit) {
    return waitWhile(COMPORT, &TASYNC::receiveEmpty, limit);
}

bool TASYNC::COMCARRIERLOST(std::uint8_t COMPORT) {
    if (!usable(COMPORT)) return false;
    pc_.disable();
    // Read and cleared with interrupts off, so a drop the handler records in between cannot be
    // wiped out unseen.
    const bool lost = std::exchange(C_CARRIERLOST[COMPORT], false);
    pc_.enable();
    return lost;
}

// Call with interrupts off, as the handler changes the same ring and status. A byte for a full
// ring is dropped and only C_OUTOVERFLOW shows it.
void TASYNC::queue(std::uint8_t port, std::uint8_t ch) {
    std::uint8_t& status = C_STATUS[port];
    if (status & C_OUTFULL) {
        status |= C_OUTOVERFLOW;
    } else if (ringPut(C_OUTBUFPTR[port].get(), C_OUTHEAD[port], C_OUTTAIL[port], C_OUTSIZE[port], ch)) {
        status |= C_OUTFULL;
    }
    status = static_cast<std::uint8_t>(status & ~C_OUTEMPTY);
    const std::uint16_t ier = reg(port, UART_IER);
    // No byte is written to the UART here. Switching the enable on while the transmit register is
    // empty raises the interrupt that makes the handler fetch the first byte.
    pc_.outb(ier, pc_.inb(ier) | UART_IER_THRI);
}

// Does not wait: with the ring full, CH is lost. COMWRITECHW waits for room instead.
void TASYNC::COMWRITECH(std::uint8_t COMPORT, std::uint8_t CH) {
    if (!usable(COMPORT)) return;
    pc_.disable();
    queue(COMPORT, CH);
    pc_.enable();
}

void TASYNC::COMWRITECHW(std::uint8_t COMPORT, std::uint8_t CH) {
    if (!usable(COMPORT)) return;
    waitWhile(COMPORT, &TASYNC::transmitBlocked, std::nullopt);
    pc_.disable();
    queue(COMPORT, CH);
    pc_.enable();
}

void TASYNC::COMWRITE(std::uint8_t COMPORT, const std::string& ST) {
    // Longer text is cut without notice. Each character waits for room, so the text may be longer
    // than the ring.
    for (std::size_t i = 0; i < ST.size() && i < 255; ++i) COMWRITECHW(COMPORT, static_cast<std::uint8_t>(ST[i]));
}

void TASYNC::COMWRITELN(std::uint8_t COMPORT, const std::string& ST) {
    COMWRITE(COMPORT, ST);
    COMWRITECHW(COMPORT, RETURN);
    COMWRITECHW(COMPORT, LINEFEED);
}

void TASYNC::COMWAITFORCLEAR(std::uint8_t COMPORT) {
    if (!usable(COMPORT)) return;
    waitWhile(COMPORT, &TASYNC::transmitPending, std::nullopt);
}

void TASYNC::COMREADLN(std::uint8_t COMPORT, std::string& ST, std::uint8_t SIZE, bool ECHO) {
    COMREADLN(COMPORT, ST, SIZE, ECHO, std::nullopt);
}

// True when a carriage return ended the line or the port was unusable at the call. The limit
// applies to each byte, not to the line, so a slow sender can hold the call much longer than
// `limit`.
bool TASYNC::COMREADLN(std::uint8_t COMPORT, std::string& ST, std::uint8_t SIZE, bool ECHO, TWaitLimit limit) {
    ST.clear();
    if (!usable(COMPORT)) return true;
    // Steps back, overwrites the character with a blank and steps back again, which erases it on
    // the other end's screen.
    auto rubOut = [&] {
        COMWRITECHW(COMPORT, BACKSPACE);
        COMWRITECHW(COMPORT, BLANK);
        COMWRITECHW(COMPORT, BACKSPACE);
    };
    for (;;) {
        const auto got = COMREADCHW(COMPORT, limit);
        if (!got) return false;
        if (!usable(COMPORT)) return true;
        // Only seven bits count: 0xC1 arrives as 0x41, 'A'.
        const auto ch = static_cast<std::uint8_t>(*got & 0x7F);
        if (ch == BACKSPACE) {
            if (!ST.empty()) {
                ST.pop_back();
                if (ECHO) rubOut();
            } else {
                COMWRITECHW(COMPORT, BELL);
            }
        } else if (ch == RETURN) {
            if (ECHO) {
                COMWRITECHW(COMPORT, RETURN);
                COMWRITECHW(COMPORT, LINEFEED);
            }
            return true;
        } else if (ch == CANCEL) {
            if (ST.empty()) COMWRITECH(COMPORT, BELL);
            // The echo must come before the clear, as it rubs out one character for each one in
            // ST.
            if (ECHO)
                for (std::size_t i = 0; i < ST.size(); ++i) rubOut();
            ST.clear();
        } else if (ch >= 32 && ch <= 127) {
            // A full line does not end the call: further characters are dropped until a carriage
            // return. With SIZE 3, "ABCD" and a return give "ABC".
            if (ST.size() < SIZE) {
                ST.push_back(static_cast<char>(ch));
                if (ECHO) COMWRITECHW(COMPORT, ch);
            } else if (ECHO) {
                COMWRITECHW(COMPORT, BELL);
            }
        } else if (ECHO) {
            COMWRITECHW(COMPORT, BELL);
        }
    }
}

// The UART raises transmit-empty when its enable goes from off to on with the register empty, so
// this renews an interrupt that may have been missed. If the enable was off, it stays off.
void TASYNC::transmitNudge(std::uint8_t port) {
    const std::uint16_t ier = reg(port, UART_IER);
    const std::uint8_t value = pc_.inb(ier);
    pc_.outb(ier, value & ~UART_IER_THRI);
    pc_.outb(ier, value);
}

void TASYNC::readModemStatus(std::uint8_t port) {
    const std::uint8_t msr = pc_.inb(reg(port, UART_MSR));
    // A change with the line now off is a drop. A change with the line on is one only if it was on
    // before, meaning it went off and came back; a line that has just come up does not count.
    const auto dropped = [&](std::uint8_t line, std::uint8_t change) {
        return (msr & change) && (!(msr & line) || (C_MODEMLINES[port] & line));
    };
    if (dropped(UART_MSR_DCD, UART_MSR_DDCD) || dropped(UART_MSR_DSR, UART_MSR_DDSR))
        C_CARRIERLOST[port] = true;
    // Must follow the two tests, which compare against the earlier state.
    C_MODEMLINES[port] = msr & (UART_MSR_DCD | UART_MSR_DSR);
}

void TASYNC::transmitInterruptFollowsRing(std::uint8_t port) {
    // This read is also what acknowledges a modem status interrupt; without it INT_HANDLER would
    // find the same one pending on every scan.
    readModemStatus(port);
    const std::uint16_t ier = reg(port, UART_IER);
    const std::uint8_t value = pc_.inb(ier);
    pc_.outb(ier, (C_STATUS[port] & C_OUTEMPTY) ? value & ~UART_IER_THRI : value | UART_IER_THRI);
}

void TASYNC::serviceReceive(std::uint8_t port) {
    // Read even when the ring is full, because the read clears the interrupt. The new byte is then
    // dropped and the older ones are kept.
    const std::uint8_t ch = pc_.inb(reg(port, UART_RX));
    std::uint8_t& status = C_STATUS[port];
    status = static_cast<std::uint8_t>(status & ~C_INEMPTY);
    if (status & C_INFULL) {
        status |= C_INOVERFLOW;
    } else if (ringPut(C_INBUFPTR[port].get(), C_INHEAD[port], C_INTAIL[port], C_INSIZE[port], ch)) {
        status |= C_INFULL;
    }
}

void TASYNC::serviceTransmit(std::uint8_t port) {
    std::uint8_t& status = C_STATUS[port];
    if (!(status & C_OUTEMPTY)) {
        std::uint8_t ch = 0;
        // C_OUTEMPTY is set as the last byte leaves the ring; transmitInterruptFollowsRing, called
        // next, then switches the interrupt off.
        if (ringTake(C_OUTBUFPTR[port].get(), C_OUTHEAD[port], C_OUTTAIL[port], C_OUTSIZE[port], ch)) status |= C_OUTEMPTY;
        pc_.outb(reg(port, UART_TX), ch);
    }
    // Opens the way for a writer waiting in COMWRITECHW.
    status = static_cast<std::uint8_t>(status & ~(C_OUTFULL | C_OUTOVERFLOW));
}

void TASYNC::INT_HANDLER() {
    std::uint8_t port = 1;
    while (port <= C_MAXCOM && port <= C_MAXPORT) {
        if (!C_PORTOPEN[port]) {
            ++port;
            continue;
        }
        const std::uint8_t iir = pc_.inb(reg(port, UART_IIR));
        if (iir & UART_IIR_NO_INT) {
            ++port;
            continue;
        }
        switch (iir & 0x0F) {
            case UART_IIR_RLSI:
                // Reading the line status clears the error interrupt; the kind of error is not
                // kept.
                pc_.inb(reg(port, UART_LSR));
                transmitNudge(port);
                break;
            case UART_IIR_RDI:
                serviceReceive(port);
                transmitNudge(port);
                break;
            case UART_IIR_THRI:
                serviceTransmit(port);
                transmitInterruptFollowsRing(port);
                break;
            case UART_IIR_MSI:
                transmitInterruptFollowsRing(port);
                break;
            default:
                break;
        }
        // The scan ends only after a full pass with nothing pending. The PC's 8259 reacts to a
        // rising edge, so if COM3 still held the IRQ 4 it shares with COM1, no new edge would come
        // and both would fall silent.
        port = 1;  // after every service the scan starts again
    }
    // Tells the 8259 that service is over; until then it holds back this line and those of lower
    // priority.
    pc_.outb(PIC_COMMAND, PIC_EOI);
}

}  // namespace comlink
