#pragma once
// The web front end of the remote core: it owns the core, turns the table's requests
// into calls of it and tells the table what the core reports. It runs on the core's
// thread only, like the core itself. It holds no rule of the link.
#include <optional>
#include <string>

#include "remote/core.h"
#include "remote/listener.h"
#include "web/explosionkeys.h"
#include "web/table.h"

namespace web {

class TREMOTEBRIDGE final : public remote::TREMOTELISTENER, public TREMOTEACTIONS {
public:
    // The core reads RMVORN.CFG of services.workDir; the explosion keys are its key reader.
    TREMOTEBRIDGE(dice::DiceSource& dice, TEXPLOSIONKEYS& keys, const dos::Clock& clock, comlink::TLINK& link,
                  std::string workDir, comlink::THandshakePause pause, TTABLE::Log log);

    // The table the core's reports go to; set once, before the first call of the core.
    void attach(TTABLE& table) { table_ = &table; }
    remote::TREMOTECORE& core() { return core_; }

    // TREMOTEACTIONS: what the pages ask.
    void addPlayer(const std::string& name) override;
    void removePlayer(const std::string& name) override;
    void roll(std::string_view expression, PageId page) override;
    void sendDice(const dice::TDICERESULT& result) override;
    void typeKey(const TKEYREQUEST& key) override;
    void closeChat() override;

    // Whether the port could not be opened at the last Connect.
    bool portFailed() const { return portFailed_; }

private:
    // TREMOTELISTENER: what the core reports.
    void risingTone() override { tone_ = TSTEPTONE::rising; }
    void fallingTone() override { tone_ = TSTEPTONE::falling; }
    void postTwelveAlarm() override { tone_ = TSTEPTONE::alarm; }
    void segmentChanged() override;
    void diceShown() override;
    void playersChanged() override;
    void linkChanged(bool up) override;
    void handshakeStarted() override {}
    void handshakeEnded() override {}
    void notify(remote::TNOTICE notice) override;
    bool confirmPrivateChat(std::string_view playerName) override;
    bool chatOpened(const std::string& path) override;
    void chatKeyTyped(std::uint16_t keyCode) override;
    void chatCloseAsked() override;
    void chatClosed() override;

    TEXPLOSIONKEYS& keys_;
    TTABLE::Log log_;
    remote::TREMOTECORE core_;
    TTABLE* table_ = nullptr;
    TSTEPTONE tone_ = TSTEPTONE::none;
    std::optional<std::string> privateName_;  // the player a private chat request named
    bool portFailed_ = false;
};

}  // namespace web
