#pragma once
// The tracker's side of the link to the remote terminal: the Link menu's commands
// (Connect, Disconnect, General and Private Chat), Send Dice, the messages the remote
// sends (dice results, players joining and leaving, its disconnect), the chat windows,
// the event source's link poll and keystroke relay, and the port's close at exit.
//
// The link's state lives in the tracker state (COMMENABLED, CHATENABLED, PLAYERS,
// PLAYERCOUNT); the protocol object works on the state's two flags in place.
#include <cstdint>
#include <string>

#include "charfiles/ui/commandsets.h"
#include "link/async.h"
#include "link/handshake.h"
#include "link/protocol.h"
#include "link/transcripts.h"
#include "platform/dos/clock.h"
#include "platform/tv/editor.h"
#include "platform/tv/program.h"
#include "tracker/commands.h"
#include "tracker/ports.h"
#include "tracker/state.h"
#include "common/ui/chatwindow.h"

namespace tracker {

// The driver's port for the configured link port: 0 is COM1, 1 COM2, and so on. A
// stored value the driver has no port for gives a port it refuses (never a wrapped-round
// one that might exist).
std::uint8_t COMPORTFOR(std::uint16_t linkPort);

class TLINKCOMMANDS : public TLinkNotifier {
public:
    // What the link uses of the application; all of it outlives this object.
    struct Collaborators {
        tv::TProgram& app;
        TTRACKERSTATE& state;
        TBroadcaster& desktop;
        tv::TEditorServices& editors;  // for the chat windows
        comlink::TASYNC& com;
        const dos::Clock& clock;             // the handshake's time-out
        comlink::THandshakePause pause;      // empty: wait for a byte or a millisecond
    };
    explicit TLINKCOMMANDS(Collaborators collaborators);

    // Carries out 242..246 and the link's dice, player and disconnect commands and
    // returns true; false for any other command.
    bool dispatch(Command command);

    void CONNECT();
    // ask: the menu's Disconnect, which asks first; the remote's disconnect does not.
    void DISCONNECT(bool ask);
    void SENDDICE();
    void RECEIVEDICE();
    void GENERALCHAT();
    void PRIVATECHAT();
    void PLAYERJOINED();
    void PLAYERLEFT();
    // The index in PLAYERS of the player chosen in Select Player, or -1.
    int SELECTPLAYER();

    // The event source's hooks. A key typed here goes to the other side as well while a
    // chat is open. With no event: one poll of the link, whose byte becomes a command
    // (link/codes.h) or, in a chat, a keystroke from the other side, which is typed
    // into the chat window; a line that reports the other side gone gives the remote's
    // disconnect.
    void relayKey(std::uint16_t keyCode);
    void poll(tv::TEvent& event);
    // Whether the next poll has a byte to take.
    bool bytesWaiting() { return link_.RECEIVEWAITING(); }

    // Program exit: an open port is closed without telling the other side.
    void closeAtExit();
    // Program exit: the private chats' files this run created go; other "*.CHT" files stay.
    void deleteTranscripts();

    // TLinkNotifier: the segment step and reset bytes, not waiting; none during a chat.
    void sendByte(std::uint8_t byte) override;

private:
    void openChat(const std::string& fileName);
    // A chat window closes: when it is the open chat's window, chat mode ends and the
    // close keystroke goes to the other side; nothing for a window left open after its
    // chat ended (its save question cancelled), or when chat mode has already ended.
    void chatClosing(const tv::TView& window);
    // Chat mode off and the close keystroke out.
    void endChat();
    void receiveChatKey(std::uint16_t keyCode);
    // The chat window on the desktop, if one is open.
    tv::TView* chatWindow() const;
    // Whether a message may be sent: the link is up and no chat is open.
    bool codesMayGo() const;
    void linkCommandsFollow();

    Collaborators use_;
    // The window of the open chat, owned by the desktop; null while no chat is open.
    common::TEDITWINDOW2* chat_ = nullptr;
    comlink::TLINK link_;
    comlink::TCHATTRANSCRIPTS transcripts_;
    charfiles::TPROGRAMCOMMANDSETS commandSets_;
};

}  // namespace tracker
