#include "link/async.h"

#include <gtest/gtest.h>

#include "platform/uart/uart8250.h"
#include "support/free_port.h"
#include "support/linkpeer.h"
#include "wire.h"

using namespace comlink;
using linktest::DriverOnCable;
using linktest::eventually;

namespace {

// The divisor latch as the UART holds it.
unsigned divisorOf(uart::TMachine& pc, std::uint16_t base) {
    const std::uint8_t lcr = pc.inb(base + uart::UART_LCR);
    // While DLAB is set, offsets 0 and 1 reach the divisor latch instead of the data and
    // interrupt-enable registers. The saved LCR value must go back afterwards, or the driver's
    // next data access would hit the latch.
    pc.outb(base + uart::UART_LCR, lcr | uart::UART_LCR_DLAB);
    // The high byte is shifted before the OR: 384 is held as 0x80 and 0x01, giving 0x80 | 0x100.
    const unsigned divisor = pc.inb(base) | pc.inb(base + 1) << 8;
    pc.outb(base + uart::UART_LCR, lcr);
    return divisor;
}

void noHandler(void*) {}

// A host line that holds the machine's service thread 30 ms in every pass, as a heavily
// loaded host can.
class SlowLine : public uart::THostLine {
public:
    void addPollFds(std::vector<pollfd>&) override {}
    void service(const std::vector<pollfd>&, std::vector<std::uint8_t>&, std::size_t) override {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
    void send(std::uint8_t) override {}
    bool carrier() const override { return true; }
};

}  // namespace

TEST_F(DriverOnCable, ARingOf1000TakesAThousandBytesAndLosesTheNext) {
    ASSERT_TRUE(station.open());
    std::vector<std::uint8_t> bytes(1001);
    // Values run from 1 to 251, so no sent byte can be mistaken for the 0 that an empty ring
    // returns.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i % 251 + 1);
    far.send(bytes);
    ASSERT_TRUE(eventually([&] { return status() & C_INOVERFLOW; }));
    EXPECT_TRUE(status() & C_INFULL);
    for (std::size_t i = 0; i < 1000; ++i) ASSERT_EQ(com.COMREADCH(1), bytes[i]) << i;
    EXPECT_EQ(status() & (C_INEMPTY | C_INFULL | C_INOVERFLOW), C_INEMPTY);
    EXPECT_EQ(com.COMREADCH(1), 0);  // empty reads as 0, like a received 0
}

TEST_F(DriverOnCable, ParametersProgramDivisorAndLineControl) {
    ASSERT_TRUE(station.open());
    struct Case {
        std::uint32_t baud;
        unsigned divisor;
    };
    // The divisor is 115200 / baud, so 9600 gives 12. Rates outside the range are clamped: 30 is
    // treated as 50 (115200 / 50 = 2304) and 200000 as 115200.
    for (const Case c : {Case{9600, 12}, Case{300, 384}, Case{30, 2304}, Case{200000, 1}, Case{115200, 1}}) {
        com.COMPARAMS(1, c.baud, 8, 'n', 1);
        EXPECT_EQ(divisorOf(station.pc, 0x3F8), c.divisor) << c.baud;
        EXPECT_EQ(station.pc.inb(0x3F8 + uart::UART_LCR), 0x03);
    }
    com.COMPARAMS(1, 9600, 7, 'E', 2);
    // The word length is coded as bits minus 5, so 7 bits contribute the 2.
    EXPECT_EQ(station.pc.inb(0x3F8 + uart::UART_LCR), C_EVENPARITY + C_STOPBIT2 + 2);
    com.COMPARAMS(1, 9600, 9, 'x', 3);  // out-of-range values fall back to 8 bits, 0 bits
    EXPECT_EQ(station.pc.inb(0x3F8 + uart::UART_LCR), 0x03);
    EXPECT_EQ(station.pc.inb(0x3F8 + uart::UART_MCR), 0x0B);
}

TEST_F(DriverOnCable, ReadLineKeepsSizeCharactersAndLeavesTheLineFeedForTheNextLine) {
    ASSERT_TRUE(station.open());
    far.send("12345\r\n67\r\n");
    std::string line;
    com.COMREADLN(1, line, 4, false);
    EXPECT_EQ(line, "1234");
    // The line feed waits in the ring before the second line (once the rest has come).
    EXPECT_TRUE(eventually([&] { return waiting() == 5; }));
    com.COMREADLN(1, line, 4, false);
    EXPECT_EQ(line, "67");
}

TEST_F(DriverOnCable, ReadLineEditingRules) {
    ASSERT_TRUE(station.open());
    struct Case {
        std::string input;
        bool echo;
        std::string text;
        std::string echoed;
    };
    const Case cases[] = {
        {"ab\bc\r", true, "ac", "ab\b \bc\r\n"},
        {"\b\r", false, "", "\a"},                       // backspace on nothing rings, even silent
        {"ab\x18z\r", true, "z", "ab\b \b\b \bz\r\n"},  // control-X rubs out each character
        {"\x18\r", false, "", "\a"},
        {"abcdef\r", true, "abcd", "abcd\a\a\r\n"},      // full: dropped with a bell
        {"a\x01\nb\r", true, "ab", "a\a\ab\r\n"},        // other control bytes ring
        {"\xC1\xE2\r", false, "Ab", ""},                 // the top bit is cleared
    };
    for (const Case& c : cases) {
        far.send(c.input);
        std::string line;
        com.COMREADLN(1, line, 4, c.echo);
        EXPECT_EQ(line, c.text) << c.input;
        // Taking exactly the expected number of bytes leaves a surplus echo on the cable, where it
        // would upset a later case that expects an echo.
        const auto echoed = far.receive(c.echoed.size());
        EXPECT_EQ(std::string(echoed.begin(), echoed.end()), c.echoed) << c.input;
    }
}

TEST_F(DriverOnCable, ReadWithALimitGivesUpWithoutAByte) {
    ASSERT_TRUE(station.open());
    EXPECT_EQ(com.COMREADCHW(1, std::chrono::milliseconds(50)), std::nullopt);
    std::string line;
    far.send("12");
    // A timeout returns false but keeps what has been typed so far in the line.
    EXPECT_FALSE(com.COMREADLN(1, line, 4, false, std::chrono::milliseconds(200)));
    EXPECT_EQ(line, "12");
    far.send("\r");
    EXPECT_TRUE(com.COMREADLN(1, line, 4, false, std::chrono::milliseconds(5000)));
}

TEST_F(DriverOnCable, WritesReachTheWireInOrderAndWaitForClearEmptiesTheRing) {
    ASSERT_TRUE(station.open());
    com.COMWRITE(1, "hello");
    com.COMWRITELN(1, "!");
    com.COMWAITFORCLEAR(1);
    EXPECT_TRUE(status() & C_OUTEMPTY);
    const auto got = far.receive(8);
    EXPECT_EQ(std::string(got.begin(), got.end()), "hello!\r\n");
}

// Emptying the transmit ring reads IIR, which takes a pending transmit-empty interrupt
// away while its enable bit stays on; the next byte queued must still go out.
TEST_F(DriverOnCable, AByteQueuedAfterTheTransmitRingWasEmptiedStillGoesOut) {
    ASSERT_TRUE(station.open());
    uart::TMachine& pc = station.pc;
    const std::uint8_t mask = pc.inb(uart::PIC_DATA);
    pc.outb(uart::PIC_DATA, mask | 0x10);  // IRQ 4 held off: the interrupt stays pending
    com.COMWRITECH(1, 'a');
    com.CLEARCOM(1, 'O');
    pc.outb(uart::PIC_DATA, mask);
    com.COMWRITECH(1, 'b');
    EXPECT_TRUE(eventually([&] { return status() & C_OUTEMPTY; }));
    EXPECT_EQ(far.receive(1), std::vector<std::uint8_t>{'b'});
}

TEST_F(DriverOnCable, AFullTransmitRingDropsTheNonWaitingWrite) {
    ASSERT_TRUE(com.OPENCOM(1, 1000, 4));
    // One byte is 10 bits with its start and stop bit, and 10 / 50 s is 200 ms.
    com.COMPARAMS(1, 50, 8, 'N', 1);  // 200 ms a byte
    com.COMWRITECH(1, 'a');
    // Once the UART has the first byte, the ring stays as it is for the next 200 ms.
    ASSERT_TRUE(eventually([&] { return status() & C_OUTEMPTY; }));
    // Four of these fill the ring of 4; the fifth finds it full, is dropped and sets the overflow
    // flag.
    for (int i = 0; i < 5; ++i) com.COMWRITECH(1, 'b');
    EXPECT_TRUE(status() & C_OUTOVERFLOW);
    EXPECT_TRUE(status() & C_OUTFULL);
    com.CLEARCOM(1, 'o');
    EXPECT_EQ(status() & (C_OUTEMPTY | C_OUTFULL | C_OUTOVERFLOW), C_OUTEMPTY);
}

TEST_F(DriverOnCable, EmptyingARingKeepsTheTransmitInterruptInStepWithTheTransmitRing) {
    // At 300 baud a byte takes 33 ms. Interrupts are held off while the UART finishes
    // the first byte, so its transmit-empty interrupt is still owed when CLEARCOM reads
    // the identification register: afterwards the rest and a later write must still go.
    struct Case {
        char which;
        std::string sent;
    };
    for (const Case& c : {Case{'I', "abcz"}, Case{'O', "az"}, Case{'B', "az"}}) {
        ASSERT_TRUE(station.open(300));
        com.COMWRITE(1, "abc");
        ASSERT_TRUE(eventually([&] {
            station.pc.disable();
            const bool first = com.C_OUTTAIL[1] == 1;
            station.pc.enable();
            return first;
        }));
        station.pc.disable();
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        com.CLEARCOM(1, c.which);  // enables interrupts again on its way out
        com.COMWRITECH(1, 'z');
        const auto got = far.receive(c.sent.size());
        ASSERT_EQ(std::string(got.begin(), got.end()), c.sent) << c.which;
        com.COMWAITFORCLEAR(1);
        com.CLOSECOM(1);
    }
}

TEST_F(DriverOnCable, OpenCloseAndOpenAgainStillReceives) {
    ASSERT_TRUE(station.open());
    EXPECT_FALSE(com.OPENCOM(1, 1000, 1000));  // already open
    com.CLOSECOM(1);
    EXPECT_EQ(com.COMREADCH(1), 0);
    ASSERT_TRUE(station.open());
    far.send("x");
    EXPECT_EQ(com.COMREADCHW(1), 'x');
}

// The other end going away drops carrier in the modem status; the handler keeps that for
// the program, which is told once.
TEST_F(DriverOnCable, AnOtherEndThatWentAwayIsReportedOnce) {
    ASSERT_TRUE(station.open());
    far.send("x");
    EXPECT_EQ(com.COMREADCHW(1), 'x');
    EXPECT_FALSE(com.COMCARRIERLOST(1));
    far.hangUp();
    EXPECT_TRUE(eventually([&] { return com.COMCARRIERLOST(1); }));
    EXPECT_FALSE(com.COMCARRIERLOST(1));
}

// A listening TCP line takes the next peer at once: the drop is still reported when the
// line is back before the program asks.
TEST(Async, ADropIsKeptWhenTheNextTcpPeerIsAlreadyThere) {
    const std::string port = std::to_string(testing_support::freeLoopbackPort());
    linktest::Station station(uart::describedLine(1, "tcp-listen:127.0.0.1:" + port));
    ASSERT_TRUE(station.open());
    vorn_test::LinkPeer peer("tcp:127.0.0.1:" + port);
    // Until the line has let the first peer go it refuses the next: try again until a
    // byte gets through.
    auto through = [&] {
        return eventually([&] {
            peer.send('a');
            if (station.com.COMREADCHW(1, std::chrono::milliseconds(200)) == 'a') return true;
            peer.hangUp();
            return false;
        });
    };
    ASSERT_TRUE(through());
    EXPECT_FALSE(station.com.COMCARRIERLOST(1));
    peer.hangUp();
    ASSERT_TRUE(through());
    EXPECT_TRUE(station.com.COMCARRIERLOST(1));
}

TEST_F(DriverOnCable, ClosingTheOnlyPortOnIrq4MasksItAndRestoresTheVector) {
    const uart::TInterruptVector before{&noHandler, nullptr};
    // IRQ 4 arrives at vector 0x0C (8 + 4). Installing a recognisable handler first lets the test
    // tell a restored vector from one merely cleared.
    station.pc.setIntVec(0x0C, before);
    ASSERT_TRUE(station.open());
    EXPECT_FALSE(station.pc.getIntVec(0x0C) == before);
    // Port 0x21 is the interrupt controller's mask register; bit 4 (0x10) is clear while IRQ 4 is
    // let through.
    EXPECT_EQ(station.pc.inb(0x21) & 0x10, 0);
    com.CLOSECOM(1);
    EXPECT_EQ(station.pc.getIntVec(0x0C), before);
    EXPECT_EQ(station.pc.inb(0x21) & 0x10, 0x10);
}

TEST_F(DriverOnCable, ARingThatCannotHoldAByteLeavesThePortClosed) {
    EXPECT_FALSE(com.OPENCOM(1, 0, 1000));
    EXPECT_FALSE(com.C_PORTOPEN[1]);
    EXPECT_EQ(station.pc.inb(0x21) & 0x10, 0x10);
    // The refused open must leave nothing behind that blocks a later valid one.
    EXPECT_TRUE(station.open());
}

TEST(Async, TheLoopBackTestWaitsForAServiceThreadThatComesLate) {
    uart::TMachine pc(uart::singleLine(1, std::make_unique<SlowLine>()));
    TASYNC com(pc);
    EXPECT_TRUE(com.COMEXIST(1));
    EXPECT_TRUE(com.OPENCOM(1, 1000, 1000));
}

TEST(Async, APortWithoutAHostLineHasNoUart) {
    uart::TMachine pc([](int) { return nullptr; });
    TASYNC com(pc);
    EXPECT_FALSE(com.COMEXIST(1));
    EXPECT_FALSE(com.OPENCOM(1, 1000, 1000));
    EXPECT_FALSE(com.OPENCOM(0, 1000, 1000));
    EXPECT_FALSE(com.OPENCOM(5, 1000, 1000));
    // With no UART at the address, the line status register reads with all bits set.
    EXPECT_EQ(pc.inb(0x3F8 + 5), 0xFF);
    // Calls on a port that is not open do nothing.
    com.COMWRITECH(1, 'a');
    // This call has no time limit, so it has to return at once on a closed port rather than wait
    // for a byte that cannot come.
    EXPECT_EQ(com.COMREADCHW(1), 0);
    std::string line = "old";
    com.COMREADLN(1, line, 4, true);
    EXPECT_EQ(line, "");
    com.COMWAITFORCLEAR(1);
}
