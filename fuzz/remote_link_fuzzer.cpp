// Bytes from the tracker, of any value and in any order, arriving at the remote terminal
// over an in-memory cable after a real handshake, and handled by the remote's own event
// source and command handlers on a headless screen; payload reads give up after 20 ms.
// Promises: the remote gets through any byte stream, in normal or in chat mode, and is
// ready for the next message; its segment stays 1..12 and its turn never negative.
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

#include "fuzz/support/harness.h"
#include "fuzz/support/quiet_machine.h"
#include "fuzz/support/wire_peer.h"
#include "link/async.h"
#include "link/protocol.h"
#include "platform/dos/clock.h"
#include "platform/speaker/speaker.h"
#include "platform/tv/headless_display.h"
#include "platform/uart/machine.h"
#include "remote/commands.h"
#include "remote/ui/testapp.h"

namespace {

using namespace std::chrono_literals;

constexpr std::size_t MAXINPUT = 900;  // with the end mark, within the 1000-byte ring

// A remote terminal on the headless screen, COM1 on one end of an in-memory cable and
// the peer on the other, connected; kept from input to input while the link stays up.
struct Rig {
    Rig() : machine([this](int com) { return cable(com); }) {
        const std::uint8_t settings[] = {0, 0, 0, 0};  // no sounds, COM1
        fuzzing::writeFile(dir.file("RMVORN.CFG"), settings);
        link.payloadLimit = 20ms;
        display.setLongestWait(0);
        display.setStarvationLimit(2);
        app = std::make_unique<remote::TTESTAPP>(
            display, remote::TREMOTESERVICES{speaker, dice, clock, link, dir.path(), dir.path(), 1 << 20,
                                             [this] {
                                                 if (peer) peer->send(fuzzing::wire::CONNECTBYTE);
                                             }});
        display.pushKey(tv::kbEnter);  // the About box
        settle([&] { app->run(); });
        display.push(tv::TEvent::command(remote::CMCONNECT));
        display.pushKey(tv::kbEnter);  // "Connection Established"
        settle([&] { app->execute(); });
        FUZZ_CHECK(link.COMMENABLED);
        peer->drain();
    }
    ~Rig() {
        app.reset();
        link.CLOSEATEXIT();
    }
    std::unique_ptr<uart::THostLine> cable(int com) {
        if (com != 1) return nullptr;
        auto [remoteEnd, peerEnd] = uart::nullModemPair();
        peer = std::make_unique<fuzzing::wire::Peer>(std::move(peerEnd));
        return std::move(remoteEnd);
    }
    template <class Body>
    static void settle(Body body) {
        try {
            body();
        } catch (const tv::THeadlessStarved&) {
        }
    }

    fuzzing::ScratchDir dir;
    std::unique_ptr<fuzzing::wire::Peer> peer;
    uart::TMachine machine;
    comlink::TASYNC driver{machine};
    comlink::TLINK link{driver};
    tv::THeadlessDisplay display;
    speaker::Speaker speaker{std::make_unique<fuzzing::QuietSink>()};
    fuzzing::ThreesDice dice;
    dos::FixedClock clock{{10, 0, 0, 0}};
    std::unique_ptr<remote::TTESTAPP> app;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<Rig> kept;
    if (!kept || !kept->link.COMMENABLED) {
        kept.reset();
        kept = std::make_unique<Rig>();
    }
    Rig& rig = *kept;
    auto& state = rig.app->STATE;
    state.DICERESULT = {};

    rig.peer->send(std::span<const std::uint8_t>(data, std::min(size, MAXINPUT)));
    // Carriage returns end any line the input left open; then a chat close pair in either
    // alignment closes a chat the input opened: in step, the first pair closes; a byte
    // behind, the pairs are (that byte, 0x60), (0, 0x60) and the close. In normal mode
    // 0x60 and 0 are no codes.
    for (std::size_t i = 0; i < fuzzing::wire::LONGESTPAYLOAD + 1; ++i) rig.peer->send(fuzzing::wire::CR);
    for (std::uint8_t b : {0x60, 0x00, 0x60, 0x60, 0x00}) rig.peer->send(b);
    rig.peer->sendDiceN("END!", "MARK");

    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (rig.link.COMMENABLED &&
           !(state.DICERESULT.STUNSTR == "END!" && state.DICERESULT.BODYSTR == "MARK")) {
        FUZZ_CHECK(std::chrono::steady_clock::now() < deadline);
        rig.display.push(tv::TEvent{});
        Rig::settle([&] { rig.app->execute(); });
        rig.peer->drain();
        FUZZ_CHECK(state.SEGMEN >= 1 && state.SEGMEN <= 12 && state.TURN >= 0);
    }
    return 0;
}
