#include "platform/uart/pic8259.h"

#include <gtest/gtest.h>

using namespace uart;

TEST(Pic8259, RequestsAreLatchedOnEdgesMaskedPrioritisedAndEndedByEoi) {
    TPic8259 pic;
    EXPECT_EQ(pic.read(PIC_DATA), PIC_BIOS_MASK);
    pic.setLevel(4, true);
    EXPECT_EQ(pic.nextRequest(), -1);  // masked at boot
    pic.write(PIC_DATA, pic.read(PIC_DATA) & ~0x18);
    EXPECT_EQ(pic.nextRequest(), 4);
    pic.acknowledge(4);
    EXPECT_EQ(pic.nextRequest(), -1);  // a line that stays high asks once
    pic.setLevel(5, true);
    pic.write(PIC_DATA, pic.read(PIC_DATA) & ~0x20);
    EXPECT_EQ(pic.nextRequest(), -1);  // lower priority than the one in service
    pic.write(PIC_COMMAND, PIC_EOI);
    EXPECT_EQ(pic.isr, 0);
    EXPECT_EQ(pic.nextRequest(), 5);
    pic.setLevel(5, false);
    EXPECT_EQ(pic.nextRequest(), -1);  // withdrawn before it was taken
    pic.setLevel(4, false);
    pic.setLevel(4, true);
    EXPECT_EQ(pic.nextRequest(), 4);
}
