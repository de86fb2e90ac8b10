// Bytes from the remote terminal, of any value and in any order, arriving at the tracker
// over an in-memory cable after a real handshake, and handled by the tracker's own event
// source and link commands on a headless screen. Promises: the tracker gets through any
// byte stream (each message ends at the latest when bytes for its longest payload have
// come) and is ready for the next message; the player mirror stays in name order with no
// name twice; a byte never runs one of the tracker's own commands.
#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "charfiles/settings.h"
#include "fuzz/support/harness.h"
#include "fuzz/support/quiet_machine.h"
#include "fuzz/support/wire_peer.h"
#include "platform/dos/clock.h"
#include "platform/speaker/speaker.h"
#include "platform/tv/headless_display.h"
#include "platform/uart/machine.h"
#include "tracker/rosters.h"
#include "tracker/ui/testapp.h"

namespace {

using namespace std::chrono_literals;

void settle(tracker::TTESTAPP& app) {
    try {
        app.execute();
    } catch (const tv::THeadlessStarved&) {
    }
}

// At most this much of an input goes out, so that it fits the tracker's 1000-byte ring
// with the end mark behind it.
constexpr std::size_t MAXINPUT = 900;

// A tracker on the headless screen, with COM1 on one end of an in-memory cable and the
// peer on the other, connected. Building one takes far longer than an input, so it is
// kept from input to input while the link stays up.
struct Rig {
    Rig() {
        // Auto Recv Dice on, so that dice results show and the end mark can be seen.
        const std::uint8_t config[] = {7, 0, charfiles::PREFAUTORECVDICE, 0, 0, 0};
        fuzzing::writeFile(dir.file("VORN.CFG"), config);
        display.setLongestWait(0);
        display.setStarvationLimit(2);
        app = std::make_unique<tracker::TTESTAPP>(
            display, tracker::TTRACKERSERVICES{speaker, dice, clock, dir.path(), dir.path(),
                                               [this](int com) { return cable(com); },
                                               [this] {
                                                   if (peer) peer->send(fuzzing::wire::CONNECTBYTE);
                                               }});
        display.pushKey(tv::kbEnter);  // the About box
        try {
            app->run();
        } catch (const tv::THeadlessStarved&) {
        }
        connect();
    }
    // COM1's host line: one end of an in-memory cable, the peer holding the other.
    std::unique_ptr<uart::THostLine> cable(int com) {
        if (com != 1) return nullptr;
        auto [trackerEnd, peerEnd] = uart::nullModemPair();
        peer = std::make_unique<fuzzing::wire::Peer>(std::move(peerEnd));
        return std::move(trackerEnd);
    }
    // The Connect command, the peer answering the handshake at once.
    void connect() {
        display.push(tv::TEvent::command(tracker::CMCONNECT));
        display.pushKey(tv::kbEnter);  // "Connection Established"
        settle(*app);
        FUZZ_CHECK(app->STATE.COMMENABLED);
        peer->drain();
    }

    fuzzing::ScratchDir dir;
    tv::THeadlessDisplay display;
    speaker::Speaker speaker{std::make_unique<fuzzing::QuietSink>()};
    fuzzing::ThreesDice dice;
    dos::FixedClock clock{{10, 0, 0, 0}};
    std::unique_ptr<fuzzing::wire::Peer> peer;
    std::unique_ptr<tracker::TTESTAPP> app;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<Rig> kept;
    if (!kept || !kept->app->STATE.COMMENABLED) {
        kept.reset();
        kept = std::make_unique<Rig>();
    }
    Rig& rig = *kept;
    tracker::TTESTAPP& app = *rig.app;
    // Each input starts from no players and no dice shown.
    app.STATE.PLAYERS.freeAll();
    app.STATE.DICERESULT = {};

    const std::span<const std::uint8_t> input(data, std::min(size, MAXINPUT));
    rig.peer->send(input);
    // Whatever message the input left open ends within its longest payload; the rest of
    // these carriage returns are codes without a handler.
    for (std::size_t i = 0; i < fuzzing::wire::LONGESTPAYLOAD + 1; ++i) rig.peer->send(fuzzing::wire::CR);
    rig.peer->sendDiceN("END!", "MARK");

    const auto deadline = std::chrono::steady_clock::now() + 20s;
    const auto marked = [&] {
        return app.STATE.DICERESULT.STUNSTR == "END!" && app.STATE.DICERESULT.BODYSTR == "MARK";
    };
    while (app.STATE.COMMENABLED && !marked()) {
        FUZZ_CHECK(std::chrono::steady_clock::now() < deadline);
        rig.display.push(tv::TEvent{});
        settle(app);
        rig.peer->drain();
        for (int y = 0; y < 25; ++y)
            for (const char* own : {"Set Preferences", "Sound Setup", "Set Alarms", "Load Group"})
                FUZZ_CHECK(rig.display.row(y).find(own) == std::string::npos);
    }
    const auto& players = app.STATE.PLAYERS;
    for (int i = 1; i < players.getCount(); ++i)
        FUZZ_CHECK(tracker::compareNames(players.at(i - 1)->NAME, players.at(i)->NAME) < 0);
    return 0;
}
