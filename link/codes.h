#pragma once
// The bytes of the link between the tracker and the remote terminal. A code c received
// in normal mode becomes the command LINKCOMMANDBASE + c of the receiving program.
#include <cstddef>
#include <cstdint>

namespace comlink {

constexpr int LINKCOMMANDBASE = 3500;
constexpr int commandFor(std::uint8_t code) { return LINKCOMMANDBASE + code; }

// Tracker to remote.
constexpr std::uint8_t CODE_DICE = 1;         // + kind byte and lines
constexpr std::uint8_t CODE_ASKCHATGEN = 2;
constexpr std::uint8_t CODE_ASKCHATSPEC = 3;  // + player index
constexpr std::uint8_t CODE_INCSEG = 4;
constexpr std::uint8_t CODE_DECSEG = 5;
constexpr std::uint8_t CODE_RESETSEG = 6;
constexpr std::uint8_t CODE_CLOSECHAT = 7;    // never sent
constexpr std::uint8_t CODE_DISCONNECT = 8;   // both directions
// Remote to tracker (codes 1 and 8 as above).
constexpr std::uint8_t CODE_PLAYERLEFT = 4;    // + player index
constexpr std::uint8_t CODE_PLAYERJOINED = 6;  // + player name field
constexpr std::uint8_t CODE_LAST = 8;          // the remote obeys 1..CODE_LAST only

// Sent only by the handshake. Not 0, not a code, not the chat close scan code, and
// 3500 + 0xAA has no handler at the tracker, so a late one is ignored by both sides.
constexpr std::uint8_t CONNECTBYTE = 0xAA;

// Ctrl+F3, the key both status lines turn into the close command: a chat window that
// closes sends it, so the peer's chat window closes too.
constexpr std::uint16_t CHATCLOSEKEY = 0x6000;

constexpr std::size_t PLAYERNAMEFIELD = 15;  // name bytes padded with blanks
constexpr std::uint8_t DICELINESIZE = 4;     // longest dice text read from a line

// The line both programs use.
constexpr std::uint16_t LINKRINGSIZE = 1000;
constexpr std::uint32_t LINKBAUD = 9600;

}  // namespace comlink
