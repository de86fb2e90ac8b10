#pragma once
// What the remote terminal asks of its end of the serial link: the handshake, the
// messages it sends and reads, and the chat keystrokes. The program passes one over the
// serial driver; tests pass their own.
#include <cstdint>
#include <optional>
#include <string_view>

#include "dice/result.h"
#include "platform/dos/clock.h"

namespace remote {

class TREMOTELINK {
public:
    virtual ~TREMOTELINK() = default;

    // Opens the driver's port (1..4) at 9600 baud, 8 data bits, no parity, 1 stop bit;
    // false when the port has no line.
    virtual bool open(int port) = 0;
    // The remote's side of the handshake on the open port: true when the tracker
    // answered within the minute; false on time-out, with the port closed.
    virtual bool handshake(const dos::Clock& clock) = 0;
    // Sends code 8, waits until it has gone out and closes the port.
    virtual void disconnect() = 0;
    // Closes the port without a word to the tracker.
    virtual void close() = 0;

    // One received byte without waiting; nothing when none is there.
    virtual std::optional<std::uint8_t> poll() = 0;
    // The next byte of a message's payload; nothing when it did not come in time.
    virtual std::optional<std::uint8_t> payloadByte() = 0;
    // The rest of a dice message after its code; false when it broke off.
    virtual bool receiveDice(dice::TDICERESULT& result) = 0;

    virtual void sendDice(const dice::TDICERESULT& result) = 0;
    virtual void sendPlayerJoined(std::string_view name) = 0;
    virtual void sendPlayerLeft(std::uint8_t index) = 0;
    // A keystroke as its pair, scan code first; the close pair is key code 0x6000.
    virtual void sendKey(std::uint16_t key) = 0;
};

}  // namespace remote
