/*
 * Gives the fixed words for each notice; the views refer to string literals, so they stay valid
 * until the program ends.
 */
#include "remote/listener.h"

namespace remote {

std::string_view NOTICETEXT(TNOTICE notice) {
    switch (notice) {
    case TNOTICE::COMMERROR: return "Communications Error. Check for Proper COM Port.";
    case TNOTICE::CONNECTED: return "Connection Established";
    case TNOTICE::TIMEDOUT: return "Timeout. No Connection.";
    case TNOTICE::PLAYERLISTFULL: return "No room for another player: the Players window holds 20.";
    case TNOTICE::PLAYERNAMETAKEN: return "A player of that name exists.";
    }
    // Only a value outside the enumerators gets here and yields empty text.
    return {};
}

}  // namespace remote
