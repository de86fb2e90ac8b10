// The players of TREMOTECORE: the list, its numbers and what the tracker hears of it.
#include "remote/core.h"

namespace remote {

namespace {

// The tracker reads a name from a blank-padded field, so "Bob" and "Bob " would be one
// player there and two here, and the two lists would fall out of step. Trailing blanks
// are dropped: a name is what the tracker will read.
std::string typedName(std::string_view name) {
    name = name.substr(0, PLAYERNAMEMAX);
    const auto end = name.find_last_not_of(' ');
    return std::string(end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1));
}

}  // namespace

TPLAYERRESULT TREMOTECORE::addPlayer(std::string_view name, std::string_view password) {
    const std::string NAME = typedName(name);
    if (NAME.empty()) return TPLAYERRESULT::EMPTYNAME;
    // Every player must have a row in the Players window, which has 20.
    if (STATE.PLAYERS.getCount() >= static_cast<int>(MAXPLAYERS)) return TPLAYERRESULT::LISTFULL;
    ++STATE.PLAYERCOUNT;
    const bool taken = STATE.PLAYERS.insert(std::make_unique<TPLAYER>(NAME, password.substr(0, PASSWORDMAX),
                                                                       static_cast<std::uint8_t>(STATE.PLAYERCOUNT))) != nullptr;
    listener_.playersChanged();
    if (link_.COMMENABLED) link_.SENDPLAYERJOINED(NAME);
    return taken ? TPLAYERRESULT::NAMETAKEN : TPLAYERRESULT::DONE;
}

TPLAYERRESULT TREMOTECORE::editPlayer(int index, std::string_view name, std::string_view password) {
    const TPLAYER* player = STATE.PLAYERS.find(index);
    const std::string NAME = typedName(name);
    if (!player || NAME.empty()) return TPLAYERRESULT::EMPTYNAME;
    // A name another player has would not be inserted, and the edited player would be
    // lost; the edit is refused instead.
    const TPLAYER probe(NAME, {}, 0);
    int found = 0;
    if (STATE.PLAYERS.search(probe, found) && found != index) return TPLAYERRESULT::NAMETAKEN;
    const std::uint8_t number = player->PLAYERNUM;
    std::unique_ptr<TPLAYER> old(STATE.PLAYERS.atRemove(index));
    [[maybe_unused]] const auto refused =
        STATE.PLAYERS.insert(std::make_unique<TPLAYER>(NAME, password.substr(0, PASSWORDMAX), number));
    listener_.playersChanged();
    return TPLAYERRESULT::DONE;
}

void TREMOTECORE::announcePlayers() {
    // Players entered while the link was down would otherwise be missing from the
    // tracker's copy for the whole fight; it drops the names it already holds.
    STATE.PLAYERS.forEach([this](const TPLAYER& player) { link_.SENDPLAYERJOINED(player.NAME); });
}

bool TREMOTECORE::removePlayer(int index) {
    if (!STATE.PLAYERS.find(index)) return false;
    std::unique_ptr<TPLAYER> gone(STATE.PLAYERS.atRemove(index));
    if (link_.COMMENABLED) link_.SENDPLAYERLEFT(static_cast<std::uint8_t>(index));
    listener_.playersChanged();
    return true;
}

}  // namespace remote
