/*
 * Applies the remote's join and leave announcements to the sorted player list held in the shared
 * state.
 */
#include "tracker/playermirror.h"

#include <memory>

namespace tracker {

void PLAYERJOINED(TTRACKERSTATE& state, std::string_view name) {
    // Counted before the checks, so a refused name still uses up a number.
    ++state.PLAYERCOUNT;
    if (static_cast<std::size_t>(state.PLAYERS.getCount()) >= PLAYERSMAX) return;
    // A refused duplicate comes back and is dropped here.
    [[maybe_unused]] const auto refused = state.PLAYERS.insert(
        std::make_unique<TPLAYER>(name, "", static_cast<std::uint8_t>(state.PLAYERCOUNT)));
}

bool PLAYERLEFT(TTRACKERSTATE& state, int index) {
    if (index < 0 || index >= state.PLAYERS.getCount()) return false;
    // Takes ownership back, so the player is destroyed on return.
    std::unique_ptr<TPLAYER> gone(state.PLAYERS.atRemove(index));
    return true;
}

}  // namespace tracker
