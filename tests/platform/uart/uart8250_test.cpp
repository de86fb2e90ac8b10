#include "platform/uart/uart8250.h"

#include <gtest/gtest.h>

using namespace uart;

namespace {

TUart8250 chipWith(std::uint8_t ier, std::uint8_t mcr = UART_MCR_OUT2) {
    TUart8250 u;
    u.write(UART_MCR, mcr);
    u.write(UART_IER, ier);
    return u;
}

}  // namespace

TEST(Uart8250, IdentificationFollowsThePriorityOrderAndEachReadSideEffect) {
    TUart8250 u = chipWith(0x0F);
    // Enabling transmit-empty while the holding register is empty raises it at once.
    EXPECT_EQ(u.read(UART_IIR), UART_IIR_THRI);
    EXPECT_EQ(u.read(UART_IIR), UART_IIR_NO_INT);  // that read cleared it
    u.setCarrier(true);
    EXPECT_EQ(u.read(UART_IIR), UART_IIR_MSI);
    u.receive('a');
    EXPECT_EQ(u.read(UART_IIR), UART_IIR_RDI);
    u.receive('b');  // not read yet: overrun
    EXPECT_EQ(u.read(UART_IIR), UART_IIR_RLSI);
    EXPECT_EQ(u.read(UART_LSR) & (UART_LSR_OE | UART_LSR_DR), UART_LSR_OE | UART_LSR_DR);
    EXPECT_EQ(u.read(UART_LSR) & UART_LSR_OE, 0);  // errors clear when read
    EXPECT_EQ(u.read(UART_IIR), UART_IIR_RDI);
    EXPECT_EQ(u.read(UART_RX), 'a');
    EXPECT_EQ(u.read(UART_IIR), UART_IIR_MSI);
    EXPECT_EQ(u.read(UART_MSR), UART_MSR_CTS | UART_MSR_DSR | UART_MSR_DCD | UART_MSR_DCTS | UART_MSR_DDSR | UART_MSR_DDCD);
    EXPECT_EQ(u.read(UART_IIR), UART_IIR_NO_INT);
}

TEST(Uart8250, TransmitHoldingFreesOnlyWhenTheByteHasGone) {
    TUart8250 u = chipWith(UART_IER_THRI);
    u.read(UART_IIR);
    u.write(UART_TX, 'x');
    EXPECT_EQ(u.read(UART_LSR) & (UART_LSR_THRE | UART_LSR_TEMT), 0);
    EXPECT_FALSE(u.irqLine());
    EXPECT_EQ(u.takeTransmit(), 'x');
    EXPECT_EQ(u.takeTransmit(), std::nullopt);
    u.transmitDone();
    EXPECT_TRUE(u.irqLine());
    EXPECT_EQ(u.read(UART_IIR), UART_IIR_THRI);
    // Switching the interrupt off and on again raises it afresh (the driver's nudge).
    u.write(UART_IER, 0);
    u.write(UART_IER, UART_IER_THRI);
    EXPECT_EQ(u.read(UART_IIR), UART_IIR_THRI);
}

TEST(Uart8250, Out2GatesTheInterruptLineAndLoopBackCutsItOff) {
    TUart8250 u = chipWith(UART_IER_RDI, 0);
    u.receive('a');
    EXPECT_FALSE(u.irqLine());
    u.write(UART_MCR, UART_MCR_OUT2);
    EXPECT_TRUE(u.irqLine());
    u.write(UART_MCR, UART_MCR_OUT2 | UART_MCR_LOOP);
    EXPECT_FALSE(u.irqLine());
}

TEST(Uart8250, DivisorLatchAndLineSettings) {
    TUart8250 u;
    u.write(UART_LCR, UART_LCR_DLAB);
    u.write(UART_TX, 0x80);  // divisor 0x0180 = 384: 300 baud
    u.write(UART_IER, 0x01);
    EXPECT_EQ(u.read(UART_RX), 0x80);
    EXPECT_EQ(u.read(UART_IER), 0x01);
    EXPECT_EQ(u.ier, 0);  // the latch took the writes
    u.write(UART_LCR, 0x1A);  // 7 bits, even parity, 1 stop
    const TLineSettings s = u.settings();
    EXPECT_EQ(s, (TLineSettings{300, 7, 'E', 1}));
    // 1 start + 7 data + parity + 1 stop = 10 bits at 300 baud
    EXPECT_EQ(u.characterTime(), std::chrono::nanoseconds(10LL * 384 * 1'000'000'000 / 115200));
    u.write(UART_LCR, 0x3B);
    EXPECT_EQ(u.settings().parity, 'S');
}

TEST(Uart8250, LoopBackWiresModemControlToModemStatus) {
    TUart8250 u;
    u.write(UART_MCR, UART_MCR_LOOP | UART_MCR_DTR | UART_MCR_OUT2);
    EXPECT_EQ(u.read(UART_MSR) & 0xF0, UART_MSR_DSR | UART_MSR_DCD);
    u.setCarrier(true);  // the outside is cut off
    EXPECT_EQ(u.read(UART_MSR) & 0xF0, UART_MSR_DSR | UART_MSR_DCD);
}
