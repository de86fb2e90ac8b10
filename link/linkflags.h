#pragma once
// The two flags of a link's state. A program whose state object keeps them hands them to
// its TLINK, which then works on that one copy; a link given none keeps its own.
namespace comlink {

struct TLINKFLAGS {
    bool COMMENABLED = false;  // the port is open and the handshake succeeded
    bool CHATENABLED = false;  // a chat window is open: the link carries keystrokes only
};

}  // namespace comlink
