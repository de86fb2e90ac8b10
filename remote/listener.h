#pragma once
// What the remote core tells its front end, and what it asks the user through it. The
// front end draws or sends what changed; it reads the values from the core's state.
#include <cstdint>
#include <string>
#include <string_view>

#include "remote/segment.h"

namespace remote {

// A message for the user, in a box or a line; NOTICETEXT gives its words.
enum class TNOTICE {
    COMMERROR,         // Connect: the port could not be opened
    CONNECTED,         // Connect: the handshake succeeded
    TIMEDOUT,          // Connect: no answer within the minute
    PLAYERLISTFULL,    // a player refused: the list holds MAXPLAYERS
    PLAYERNAMETAKEN,   // an edit refused: another player has that name
};

std::string_view NOTICETEXT(TNOTICE notice);

// The step sounds (TSEGMENTSOUNDS) come first, each before the segment changes; the
// front end plays them (or not) as it can.
class TREMOTELISTENER : public TSEGMENTSOUNDS {
public:
    // SEGMEN and TURN were stepped or reset (every code 4, 5 and 6).
    virtual void segmentChanged() = 0;
    // DICERESULT holds a new result, rolled here or received. During an explosion the
    // roll reads the next key as soon as this returns, so the result must be shown by then.
    virtual void diceShown() = 0;
    // The player list changed (added, edited, removed).
    virtual void playersChanged() = 0;
    // After a Connect or a Disconnect, either side's: up is COMMENABLED.
    virtual void linkChanged(bool up) = 0;
    // Connect's wait for the tracker begins and ends: nothing else runs in between, for
    // up to a minute. On COMMERROR no end comes before the notice.
    virtual void handshakeStarted() = 0;
    virtual void handshakeEnded() = 0;
    virtual void notify(TNOTICE notice) = 0;

    // The tracker asks for a private chat with this player: true to open it.
    virtual bool confirmPrivateChat(std::string_view playerName) = 0;
    // A chat starts: the front end opens its chat on the file `path` (empty: untitled).
    // False when it cannot; the chat then does not start and the link stays in normal mode.
    virtual bool chatOpened(const std::string& path) = 0;
    // A keystroke from the tracker, already added to the chat's text: type it into the chat
    // alone. It is the tracker's typing, never a command, a menu key or an answer to a
    // question of this front end's.
    virtual void chatKeyTyped(std::uint16_t keyCode) = 0;
    // The tracker's close pair came: close the chat as the user would, which calls
    // TREMOTECORE::closeChat (a front end may also keep its chat open).
    virtual void chatCloseAsked() = 0;
    // The chat ended here (closeChat): keys no longer go out.
    virtual void chatClosed() = 0;
};

}  // namespace remote
