#pragma once
// TREMOTECORE: everything the remote terminal does on the link, without drawing. It
// holds the program-wide state and RMVORN.CFG, brings the link up from the remote side,
// obeys the tracker's codes 1..8, rolls and sends dice, keeps the players and announces
// them, and runs the chats. A front end (REMVORN's views, a web server) turns its input
// into calls of the core and shows what the core reports through TREMOTELISTENER.
//
//   TREMOTECORE core(services, listener);  // reads RMVORN.CFG
//   core.CONNECT();                        // the handshake, up to a minute
//   core.poll();                           // once per idle pass of the front end's loop
//   core.DONE();                           // settings closed, port closed, the run's chat files deleted
//
// Threads. The core is not shared: every call, and every listener callback (which
// comes from inside those calls), runs on the one thread that owns the core, the front
// end's loop. Another thread (a network server) posts its requests to that thread and
// never calls the core itself. The serial line's service thread only fills the driver's
// rings and calls the machine's receive hook, which should just wake the owner's loop;
// receiveWaiting() says whether another poll() has work at once. Some calls hold the
// owner's thread: CONNECT up to 61 s (between handshakeStarted and handshakeEnded), a
// message's payload inside poll() up to the link's payloadLimit (5 s), an explosion in
// rollDice until the key reader gives Esc, and each step sound as long as it plays.
#include <cstdint>
#include <string>
#include <string_view>

#include "dice/explosion.h"
#include "dice/random.h"
#include "link/handshake.h"
#include "link/protocol.h"
#include "link/transcripts.h"
#include "platform/dos/clock.h"
#include "remote/chattext.h"
#include "remote/config.h"
#include "remote/listener.h"
#include "remote/state.h"

namespace remote {

// What the core uses of the machine; all of it outlives the core.
struct TREMOTECORESERVICES {
    dice::DiceSource& dice;     // every roll
    dice::KeyReader& keys;      // an explosion's steps, read outside any event queue
    const dos::Clock& clock;    // the handshake's minute
    comlink::TLINK& link;       // the serial link and its COMMENABLED, CHATENABLED
    std::string workDir;        // "RMVORN.CFG" and the chat files "*.CHT"
    comlink::THandshakePause handshakePause = {};  // between passes of the handshake
};

// How a change of the player list came out.
enum class TPLAYERRESULT {
    DONE,
    EMPTYNAME,  // no name once trailing blanks are dropped: nothing changed
    LISTFULL,   // refused: PLAYERLISTFULL
    NAMETAKEN,  // addPlayer: the list kept the player of that name (the join still went
                // out, as it always has); editPlayer: refused, PLAYERNAMETAKEN
};

class TREMOTECORE {
public:
    // Opens RMVORN.CFG in the working directory into STATE.SYSFLAGS. Calls nothing of
    // the listener, so a front end may pass itself while it is being built.
    TREMOTECORE(TREMOTECORESERVICES services, TREMOTELISTENER& listener);
    TREMOTECORE(const TREMOTECORE&) = delete;
    TREMOTECORE& operator=(const TREMOTECORE&) = delete;

    // Shut-down: closes the settings file and an open port (without telling the tracker)
    // and deletes the private chats' files this run created (other "*.CHT" stay). Runs once.
    void DONE();

    // The link's flags (the link keeps them).
    bool COMMENABLED() const { return link_.COMMENABLED; }
    bool CHATENABLED() const { return link_.CHATENABLED; }

    // Link > Connect: the handshake on the port of the settings, then every player held
    // here announced (a join each, in list order); the outcome is told as a notice and
    // linkChanged (none on COMMERROR). With the link up already, only linkChanged(true).
    void CONNECT();
    // Code 8 out (when the link is up), the port closed, linkChanged(false). A front end
    // asks its user first where it should.
    void DISCONNECT();
    // One idle pass: in a chat one received keystroke, otherwise one received code and
    // what it asks for; a line that reports the tracker gone takes the link down as its
    // code 8 does (an open chat stays open). Nothing while the link is down.
    void poll();
    bool receiveWaiting() { return link_.RECEIVEWAITING(); }

    // Rolls an expression (as the input line completes it) into DICERESULT; each result
    // is shown and, with Auto Send Dice set, sent.
    void rollDice(std::string_view expression);
    // The shown result to the tracker (F3), while the link is up.
    void SENDDICE();

    // The players. Names lose trailing blanks (the tracker reads a blank-padded field)
    // and are cut to PLAYERNAMEMAX; passwords stay here. Joins and departures go to the
    // tracker while the link is up; edits never do.
    TPLAYERRESULT addPlayer(std::string_view name, std::string_view password);
    TPLAYERRESULT editPlayer(int index, std::string_view name, std::string_view password);
    // False when index names no player.
    bool removePlayer(int index);

    // Options > Preferences: the new settings, written to RMVORN.CFG at once (a failed
    // write is not reported: the values in memory stay in force).
    void setPreferences(const SYS& settings);

    // Chats. While one is open every key typed here goes to the tracker and into the
    // chat's text; closeChat ends the relay with the close pair. Both do nothing while no
    // chat is open.
    void typeChatKey(std::uint16_t keyCode);
    void closeChat();
    // The open chat's text, or the last one's after it closed (until the next opens).
    const std::string& chatText() const { return chat_.text(); }

    TREMOTESTATE STATE;

private:
    void dispatch(std::uint8_t code);
    void RECEIVEDICE();
    void askPrivateChat();
    void announcePlayers();
    void CHAT(const std::string& fileName);
    void SEGMENT(char direction);
    void showDice();

    TREMOTECORESERVICES services_;
    comlink::TLINK& link_;
    TREMOTELISTENER& listener_;
    CONFIGFILETYPE CONFIGFILE;
    TCHATTEXT chat_;
    comlink::TCHATTRANSCRIPTS transcripts_;
    bool done_ = false;
};

}  // namespace remote
