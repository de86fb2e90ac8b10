/*
 * Drives a simulated PC through its port reads and writes, and checks what its serial lines,
 * interrupt controller and interrupt vectors do in response. Each test gives the machine a host
 * line (a null-modem end, a TCP address, a tty path or environment settings), programs COM1, then
 * acts as the peer at the other end. The line is opened by port access, so a test touches the port
 * before it looks for a result. Effects that come from outside arrive in their own time and are
 * therefore awaited with a time limit.
 */
#include "platform/uart/machine.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <termios.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "platform/uart/uart8250.h"
#include "support/eventually.h"
#include "support/free_port.h"
#include "support/socat_pty_pair.h"

using namespace uart;

namespace {

constexpr std::uint16_t COM1 = 0x3F8;

using testing_support::eventually;

// Programs COM1 as the driver does: 9600 8N1 (or `divisor`), DTR, RTS and OUT2.
void program(TMachine& pc, std::uint8_t ier, std::uint16_t divisor = 12) {
    // While DLAB is set, offsets 0 and 1 hold the divisor instead of data and IER. The 0x03
    // written next both selects 8N1 and clears DLAB; without it the IER write would land in the
    // divisor's high byte. The default divisor gives 115200 / 12 = 9600 baud.
    pc.outb(COM1 + UART_LCR, UART_LCR_DLAB);
    pc.outb(COM1 + 0, divisor & 0xFF);
    pc.outb(COM1 + 1, divisor >> 8);
    pc.outb(COM1 + UART_LCR, 0x03);
    pc.outb(COM1 + UART_IER, ier);
    pc.outb(COM1 + UART_MCR, UART_MCR_DTR | UART_MCR_RTS | UART_MCR_OUT2);
}

bool carrier(TMachine& pc) { return pc.inb(COM1 + UART_MSR) & UART_MSR_DCD; }

// Returns a connected loopback socket that the caller must close, or -1 with nothing left open.
int connectTo(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        close(s);
        return -1;
    }
    return s;
}

// Whether the peer closed `s` (a refused or dropped connection) within 20 s.
bool closedByPeer(int s) {
    // recv gives 0 after an orderly close and -1 after a reset, and both count as closed. A
    // waiting data byte is consumed and the polling goes on.
    return eventually([s] {
        char c;
        pollfd p{s, POLLIN, 0};
        return poll(&p, 1, 0) == 1 && recv(s, &c, 1, MSG_DONTWAIT) <= 0;
    });
}

// Set pc before installing the handler, which reads the ports through it.
struct Counter {
    std::atomic<int> runs{0};
    TMachine* pc = nullptr;
    static void handler(void* self) {
        auto* c = static_cast<Counter*>(self);
        ++c->runs;
        // Service as a driver would: read what is pending, then end the interrupt.
        while (!(c->pc->inb(COM1 + UART_IIR) & UART_IIR_NO_INT)) {
            // Reading RX clears the received-data cause and reading MSR the modem-status cause, so
            // the loop can reach NO_INT.
            c->pc->inb(COM1 + UART_RX);
            c->pc->inb(COM1 + UART_MSR);
        }
        // End of interrupt: until it is written, the controller holds back further requests of
        // this and lower priorities.
        c->pc->outb(0x20, 0x20);
    }
};

}  // namespace

TEST(HostLines, MalformedOrMissingLinesGiveNoUartAndSayWhy) {
    constexpr const char* client = "not tcp:HOST:PORT with a port number 1..65535";
    constexpr const char* listener = "not tcp-listen:[ADDR:]PORT with a port number 1..65535";
    constexpr const char* noTty = "cannot open it as a tty: No such file or directory (a line is a tty path, ";
    const struct {
        const char* value;
        const char* why;  // what the reason begins with
    } cases[] = {
        {"", "empty"},
        {"tcp:", client},
        {"tcp:host", client},
        {"tcp:host:0", client},
        {"tcp:host:70000", client},
        {"tcp::80", client},
        {"tcp-listen:x", listener},
        {"tcp-listen:999999", listener},
        {"tcp-listen:256.1.1.1:4000", "cannot find address 256.1.1.1: "},
        {"/nonexistent/tty", noTty},
        {"bogus:value", noTty},
        {"/dev/null", "not a tty (a line is"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(openHostLine(c.value, why), nullptr) << c.value;
        EXPECT_TRUE(why.starts_with(c.why)) << c.value << ": " << why;
    }
    // COM1 has a line that cannot be opened and COM2 has none; both read as 0xFF, as an absent
    // UART does.
    TMachine pc(describedLine(1, "/nonexistent/tty"));
    EXPECT_EQ(pc.inb(COM1 + UART_LSR), 0xFF);
    EXPECT_EQ(pc.inb(0x2F8 + UART_LSR), 0xFF);
}

TEST(HostLines, EachComPortTakesItsLineFromTheEnvironment) {
    const int port = testing_support::freeLoopbackPort();
    setenv("VORN_COM3", ("tcp-listen:" + std::to_string(port)).c_str(), 1);
    setenv("VORN_COM4", "tcp:nothing", 1);
    unsetenv("VORN_COM2");
    auto problems = std::make_shared<TLineProblems>();
    TMachine pc(linesFromEnvironment(problems));
    // 0x3E8 is COM3, whose listener opens, and 0x2E8 is COM4, whose value is malformed. These
    // reads must come before the problems are compared.
    EXPECT_NE(pc.inb(0x3E8 + UART_LSR), 0xFF);
    EXPECT_EQ(pc.inb(0x2E8 + UART_LSR), 0xFF);
    // The program names the value it was given; a default tty that is missing is no news.
    pc.inb(0x2F8 + UART_LSR);
    EXPECT_EQ(problems->lines(),
              std::vector<std::string>{"VORN_COM4=tcp:nothing: not tcp:HOST:PORT with a port number 1..65535"});
    // The environment belongs to the whole process, so later tests would otherwise see these
    // values.
    unsetenv("VORN_COM3");
    unsetenv("VORN_COM4");
}

TEST(Machine, InterruptsRunTheVectorHoldingTheFlagAndWakeTheProgram) {
    auto ends = nullModemPair();
    TMachine pc(singleLine(1, std::move(ends.first)));
    Counter counter;
    counter.pc = &pc;
    std::atomic<int> wakes{0};
    pc.setReceiveHook([&] { ++wakes; });
    // COM1 uses IRQ 4, and the first controller's vectors start at 8: 8 + 4 = 0x0C. The vector is
    // in place before bit 4 (0x10) of the mask is cleared and the UART's interrupt is enabled.
    pc.setIntVec(0x0C, {&Counter::handler, &counter});
    pc.outb(0x21, pc.inb(0x21) & ~0x10);
    program(pc, UART_IER_RDI);
    ends.second->send('a');
    ASSERT_TRUE(eventually([&] { return wakes > 0; }));
    EXPECT_GE(counter.runs, 1);

    // With interrupts disabled nothing is delivered until they are enabled again.
    const int before = counter.runs;
    pc.disable();
    pc.disable();  // a second CLI changes nothing
    ends.second->send('b');
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(counter.runs, before);
    // Taken before enabling, so an interrupt delivered before halt begins still differs from the
    // count passed to it.
    const unsigned long seen = pc.interruptCount();
    pc.enable();
    pc.halt(seen, std::chrono::seconds(20));
    EXPECT_GT(counter.runs, before);
}

TEST(Machine, LoopBackReturnsTheTransmittedByte) {
    auto ends = nullModemPair();
    TMachine pc(singleLine(1, std::move(ends.first)));
    // No interrupts, as the test polls; divisor 1 is 115200 baud.
    program(pc, 0, 1);
    pc.outb(COM1 + UART_MCR, UART_MCR_LOOP);
    pc.outb(COM1 + UART_TX, 0x5A);
    ASSERT_TRUE(eventually([&] { return pc.inb(COM1 + UART_LSR) & UART_LSR_DR; }));
    EXPECT_TRUE(pc.inb(COM1 + UART_LSR) & UART_LSR_TEMT);
    EXPECT_EQ(pc.inb(COM1 + UART_RX), 0x5A);
}

TEST(HostLines, AListeningLineTakesOnePeerAtATimeAndOnlyWhileReady) {
    const int port = testing_support::freeLoopbackPort();
    TMachine pc(describedLine(1, "tcp-listen:" + std::to_string(port)));
    EXPECT_EQ(pc.inb(COM1 + UART_MSR) & UART_MSR_DCD, 0);  // opens the line, DTR still off
    // The kernel completes the handshake for a listening socket, so connect succeeds even here and
    // the refusal shows as a close afterwards.
    const int early = connectTo(port);
    ASSERT_GE(early, 0);
    EXPECT_TRUE(closedByPeer(early));  // refused while the port is not ready
    close(early);

    program(pc, 0);
    const int first = connectTo(port);
    ASSERT_GE(first, 0);
    ASSERT_TRUE(eventually([&] { return carrier(pc); }));
    const int second = connectTo(port);
    EXPECT_TRUE(closedByPeer(second));
    close(second);
    // Shows that turning the second peer away left the first connection working.
    ASSERT_EQ(send(first, "k", 1, 0), 1);
    ASSERT_TRUE(eventually([&] { return pc.inb(COM1 + UART_LSR) & UART_LSR_DR; }));
    EXPECT_EQ(pc.inb(COM1 + UART_RX), 'k');

    pc.outb(COM1 + UART_MCR, 0);  // DTR off lets the peer go
    EXPECT_TRUE(closedByPeer(first));
    close(first);
    EXPECT_TRUE(eventually([&] { return !carrier(pc); }));
}

TEST(HostLines, AConnectingLineReconnectsAfterALoss) {
    const int port = testing_support::freeLoopbackPort();
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const int on = 1;
    setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    // Listening starts before the machine exists, and this socket stays open throughout, so both
    // the first connection and the later retry find it.
    ASSERT_EQ(listen(listener, 4), 0);

    TMachine pc(describedLine(1, "tcp:127.0.0.1:" + std::to_string(port)));
    program(pc, 0);
    int peer = accept(listener, nullptr, nullptr);
    ASSERT_GE(peer, 0);
    // accept can return before the machine has noticed its own connection, so carrier is awaited
    // before sending.
    ASSERT_TRUE(eventually([&] { return carrier(pc); }));
    pc.outb(COM1 + UART_TX, 'q');
    char c = 0;
    ASSERT_EQ(recv(peer, &c, 1, 0), 1);
    EXPECT_EQ(c, 'q');
    close(peer);
    ASSERT_TRUE(eventually([&] { return !carrier(pc); }));
    peer = accept(listener, nullptr, nullptr);  // about a second later
    ASSERT_GE(peer, 0);
    ASSERT_TRUE(eventually([&] { return carrier(pc); }));
    close(peer);
    close(listener);
}

TEST(HostLines, ATtyTakesSpeedAndFramingFromTheUart) {
    testing_support::SocatPtyPair ptys;
    TMachine pc(describedLine(1, ptys.first()));
    pc.outb(COM1 + UART_LCR, UART_LCR_DLAB);
    // Divisor 0x0180 = 384, and 115200 / 384 = 300.
    pc.outb(COM1 + 0, 0x80);
    pc.outb(COM1 + 1, 0x01);  // 300 baud
    // 0x1E = 0x02 (7 bits) + 0x04 (2 stop bits) + 0x08 (parity on) + 0x10 (even); DLAB is clear
    // again.
    pc.outb(COM1 + UART_LCR, 0x1E);  // 7 bits, even parity, 2 stop bits
    pc.outb(COM1 + UART_MCR, UART_MCR_DTR);
    // Terminal settings belong to the device, not the descriptor, so a second open sees what the
    // line has set.
    const int fd = open(ptys.first().c_str(), O_RDWR | O_NOCTTY);
    ASSERT_GE(fd, 0);
    termios t{};
    ASSERT_TRUE(eventually([&] {
        tcgetattr(fd, &t);
        return cfgetospeed(&t) == B300;
    }));
    // A pty keeps 8 bits without parity whatever it is asked; speed and stop bits stay.
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    // Flow control and line buffering must be off, or the tty would hold back or swallow bytes.
    EXPECT_FALSE(t.c_cflag & CRTSCTS);
    EXPECT_FALSE(t.c_iflag & IXON);
    EXPECT_FALSE(t.c_lflag & ICANON);
    close(fd);
}
