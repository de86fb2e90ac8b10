#pragma once
// The remote core alone on one end of an in-memory cable, with the test peer (laid out
// from the wire tables) on the other, and a listener that writes down what it is told.
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "dice/explosion.h"
#include "link/async.h"
#include "link/protocol.h"
#include "platform/dos/clock.h"
#include "platform/uart/host_line.h"
#include "platform/uart/machine.h"
#include "remote/core.h"
#include "support/eventually.h"
#include "support/linkpeer.h"
#include "support/scratch_dir.h"
#include "support/threes_dice.h"

namespace remote_core_test {

namespace wire = vorn_test::wire;
using Ms = std::chrono::milliseconds;
using Events = std::vector<std::string>;

// Each callback as one line; a close asked for is carried out, as a front end without
// windows of its own would.
class Recorder : public remote::TREMOTELISTENER {
public:
    void risingTone() override { events.push_back("rising"); }
    void fallingTone() override { events.push_back("falling"); }
    void postTwelveAlarm() override { events.push_back("alarm"); }
    void segmentChanged() override { events.push_back("segment"); }
    void diceShown() override { events.push_back("dice"); }
    void playersChanged() override { events.push_back("players"); }
    void linkChanged(bool up) override { events.push_back(up ? "link up" : "link down"); }
    void handshakeStarted() override { events.push_back("wait"); }
    void handshakeEnded() override { events.push_back("waited"); }
    void notify(remote::TNOTICE notice) override { events.push_back(std::string(remote::NOTICETEXT(notice))); }
    bool confirmPrivateChat(std::string_view name) override {
        events.push_back("ask " + std::string(name));
        return acceptChat;
    }
    bool chatOpened(const std::string& path) override {
        events.push_back("open " + path);
        return true;
    }
    void chatKeyTyped(std::uint16_t key) override {
        char hex[16];
        std::snprintf(hex, sizeof hex, "key %04X", key);
        events.push_back(hex);
    }
    void chatCloseAsked() override {
        events.push_back("close asked");
        if (core) core->closeChat();
    }
    void chatClosed() override { events.push_back("closed"); }

    Events take() { return std::exchange(events, {}); }

    Events events;
    bool acceptChat = true;
    remote::TREMOTECORE* core = nullptr;
};

// Every step of an explosion ends at once.
class EscKeys : public dice::KeyReader {
public:
    std::uint16_t readKey() override { return 0x011B; }
};

class CoreOnCable {
public:
    // RMVORN.CFG holds `settings` (FLAGS, then CPORT, little-endian) when the core starts.
    explicit CoreOnCable(std::vector<unsigned char> settings = {0, 0, 0, 0}, comlink::THandshakePause pause = {})
        : CoreOnCable(socketPair()) {
        dir.write("RMVORN.CFG", settings);
        core = std::make_unique<remote::TREMOTECORE>(
            remote::TREMOTECORESERVICES{dice, keys, clock, link, dir.path(), std::move(pause)}, listener);
        listener.core = core.get();
    }
    ~CoreOnCable() { link.CLOSEATEXIT(); }

    // Connect while the peer answers as the tracker; what the listener heard is dropped.
    bool connect() {
        bool answered = false;
        std::thread tracker([&] { answered = peer.answerAsTracker(); });
        core->CONNECT();
        tracker.join();
        peer.readUntilQuiet(Ms(300));  // the rest of the burst of connect bytes
        listener.take();
        return answered && core->COMMENABLED();
    }
    // Bytes from the peer, then idle passes until the listener has heard `count` events.
    Events deliver(const wire::Bytes& bytes, std::size_t count) {
        peer.send(bytes);
        testing_support::eventually([&] {
            core->poll();
            return listener.events.size() >= count;
        });
        return listener.take();
    }
    // What the peer receives within a short while.
    wire::Bytes received() { return peer.readUntilQuiet(Ms(300), Ms(5000)); }

    testing_support::ScratchDir dir;
    testing_support::ThreesDice dice;
    EscKeys keys;
    dos::FixedClock clock;
    uart::TMachine machine;
    comlink::TASYNC driver{machine};
    comlink::TLINK link{driver};
    vorn_test::LinkPeer peer;
    Recorder listener;
    std::unique_ptr<remote::TREMOTECORE> core;

private:
    static std::array<int, 2> socketPair() {
        std::array<int, 2> fds{-1, -1};
        if (::socketpair(AF_UNIX, SOCK_STREAM, 0, fds.data()) != 0) throw std::runtime_error("socketpair");
        return fds;
    }
    explicit CoreOnCable(std::array<int, 2> fds)
        : machine(uart::singleLine(1, uart::socketLine(fds[0]))), peer(fds[1]) {}
};

}  // namespace remote_core_test
