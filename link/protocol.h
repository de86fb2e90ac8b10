#pragma once
// The link protocol of both programs over one driver port: the messages of both
// directions, RECEIVEDICE, chat-mode keystroke pairs and DISCONNECT. Pure logic: no view
// code. Each program keeps one TLINK in its state object; its commands, windows and
// broadcasts stay with the program.
//
// Payload reads give up after payloadLimit without a byte (a pulled cable, a peer that
// died mid-message): the message is dropped and the caller goes on.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "dice/result.h"
#include "link/async.h"
#include "link/codes.h"
#include "link/linkflags.h"

namespace comlink {

constexpr std::chrono::milliseconds PAYLOADLIMIT{5000};

class TLINK {
public:
    // The driver outlives the link. `port` is 1..4 (COM1 = 1) and may be set again
    // before each connect. flags, when given, outlives the link and is the state it
    // works on (COMMENABLED and CHATENABLED below name its members); without, the link
    // keeps its own.
    explicit TLINK(TASYNC& com, std::uint8_t comPort = 1, TLINKFLAGS* flags = nullptr)
        : port(comPort),
          COMMENABLED(flags ? flags->COMMENABLED : own_.COMMENABLED),
          CHATENABLED(flags ? flags->CHATENABLED : own_.CHATENABLED),
          com_(com) {}
    // The flags may be the link's own: a copy would work on the original's.
    TLINK(const TLINK&) = delete;
    TLINK& operator=(const TLINK&) = delete;

    TASYNC& driver() { return com_; }

private:
    TLINKFLAGS own_;  // declared first: the flags below may name it

public:
    std::uint8_t port;
    bool& COMMENABLED;  // the port is open and the handshake succeeded
    bool& CHATENABLED;  // a chat window is open: the link carries keystrokes only
    std::chrono::milliseconds payloadLimit = PAYLOADLIMIT;

    // Normal mode, once per idle pass while COMMENABLED: one COMREADCH. The command for
    // the byte read if it is one of the codes 1..8, else 0. Any other byte is dropped:
    // 3500 plus another byte can name one of the tracker's own commands (111 is Set
    // Preferences), which a stray or garbled byte must not run.
    int CODEPOLL();

    // Messages both ways. SENDDICE: code 1, the kind, then the lines the kind carries.
    void SENDDICE(const dice::TDICERESULT& result);
    // Tracker to remote.
    void SENDASKCHATGEN();
    void SENDASKCHATSPEC(std::uint8_t playerIndex);
    void SENDINCSEG();
    void SENDDECSEG();
    void SENDRESETSEG();
    // Remote to tracker.
    void SENDPLAYERLEFT(std::uint8_t playerIndex);
    void SENDPLAYERJOINED(const std::string& name);  // cut or padded to 15 bytes

    // Payloads, read after the code that announced them. RECEIVEDICE reads the kind and
    // its lines; with `store` it puts them into `result` (for 'N' the knockback texts
    // become four blanks each) and returns true, so the caller broadcasts CMSHOWDICE.
    // A message cut short stores nothing.
    bool RECEIVEDICE(dice::TDICERESULT& result, bool store);
    // A player index: empty when it names no entry of a list of `count` players (read
    // and ignored) or when it never came.
    std::optional<std::uint8_t> READPLAYERINDEX(std::size_t count);
    // The 15-byte name field, blanks included; empty when cut short.
    std::optional<std::string> READPLAYERNAME();

    // Chat mode. Every keystroke goes out as its keystroke pair (KEYSTROKEPAIR: a
    // character no key types carries the stand-in scan code).
    void SENDKEY(std::uint16_t keyCode);
    // A pair is read only when a byte waits (a scan code 0 from a peer that sends one is
    // then read whole, with its character code); the key code is scan * 256 +
    // character. None when nothing waits, when the character code never comes, or for
    // the pair 0, 0, which is no key.
    std::optional<std::uint16_t> RECEIVEKEY();
    // The chat window closes: CHATENABLED off and the pair 0x60, 0x00 out.
    void CLOSECHAT();

    // Code 8 with a waiting write, wait until sent, COMMENABLED off, the port closed.
    void DISCONNECT();
    // Program exit: closes the port if the link is up, without sending code 8.
    void CLOSEATEXIT();

    // Whether the host line reported the other end gone (carrier lost) while the link
    // is up: the program then takes the link down as on the peer's code 8. Asking
    // clears the report.
    bool LINEDROPPED();

    // Whether a received byte waits in the ring while the link is up. The event loop then
    // makes its next pass at once: the service thread's wake-ups for several bytes merge
    // into one, and each pass takes only one code.
    bool RECEIVEWAITING();

private:
    TASYNC& com_;
};

}  // namespace comlink
