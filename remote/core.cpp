#include "remote/core.h"

#include <utility>

#include "dice/roller.h"
#include "link/chatfile.h"
#include "link/codes.h"
#include "platform/dos/paths.h"

namespace remote {

TREMOTECORE::TREMOTECORE(TREMOTECORESERVICES services, TREMOTELISTENER& listener)
    : services_(std::move(services)), link_(services_.link), listener_(listener) {
    STATE.SYSFLAGS = CONFIGFILE.open(services_.workDir);
}

void TREMOTECORE::DONE() {
    if (done_) return;
    done_ = true;
    CONFIGFILE.close();
    link_.CLOSEATEXIT();
    // Only the transcripts this run created are scratch: other "*.CHT" files stay.
    transcripts_.DELETEALL();
}

void TREMOTECORE::CONNECT() {
    if (link_.COMMENABLED) {
        listener_.linkChanged(true);
        return;
    }
    listener_.handshakeStarted();
    // The port chosen now; an open link stays on the port it was opened on.
    link_.port = STATE.port();
    const comlink::TCONNECTRESULT result = comlink::CONNECTREMOTE(link_, services_.clock, services_.handshakePause);
    if (result == comlink::TCONNECTRESULT::noPort) {
        listener_.notify(TNOTICE::COMMERROR);
        return;
    }
    if (result == comlink::TCONNECTRESULT::connected) announcePlayers();
    listener_.handshakeEnded();
    listener_.notify(result == comlink::TCONNECTRESULT::connected ? TNOTICE::CONNECTED : TNOTICE::TIMEDOUT);
    listener_.linkChanged(link_.COMMENABLED);
}

void TREMOTECORE::DISCONNECT() {
    if (link_.COMMENABLED) link_.DISCONNECT();
    listener_.linkChanged(false);
}

void TREMOTECORE::poll() {
    // The line itself says the tracker is gone (its connection closed, its pty hung up,
    // its carrier lost): the link goes down as on the tracker's code 8.
    if (link_.LINEDROPPED()) {
        DISCONNECT();
    } else if (link_.CHATENABLED) {
        const auto key = link_.RECEIVEKEY();
        if (!key) return;
        if (*key == comlink::CHATCLOSEKEY) {
            listener_.chatCloseAsked();
            return;
        }
        chat_.type(*key);
        listener_.chatKeyTyped(*key);
    } else if (link_.COMMENABLED) {
        // CODEPOLL forms commands of the codes 1..CODE_LAST only.
        const int command = link_.CODEPOLL();
        if (command != 0) dispatch(static_cast<std::uint8_t>(command - comlink::LINKCOMMANDBASE));
    }
}

void TREMOTECORE::dispatch(std::uint8_t code) {
    switch (code) {
    case comlink::CODE_DICE: RECEIVEDICE(); break;
    case comlink::CODE_ASKCHATGEN: CHAT(""); break;
    case comlink::CODE_ASKCHATSPEC: askPrivateChat(); break;
    case comlink::CODE_INCSEG: SEGMENT('+'); break;
    case comlink::CODE_DECSEG: SEGMENT('-'); break;
    case comlink::CODE_RESETSEG:
        STATE.SEGMEN = 12;
        STATE.TURN = 0;
        SEGMENT('\0');
        break;
    case comlink::CODE_DISCONNECT: DISCONNECT(); break;
    default: break;  // CODE_CLOSECHAT is never sent and has no action
    }
}

void TREMOTECORE::SEGMENT(char direction) {
    TSEGMENTSTEP{STATE.SEGMEN, STATE.TURN, listener_, STATE.flag(SYSSOUNDS)}.SEGMENT(direction);
    listener_.segmentChanged();
}

void TREMOTECORE::rollDice(std::string_view expression) {
    dice::ROLLDICE(expression, STATE.DICERESULT, services_.dice, services_.keys, [this] { showDice(); });
}

void TREMOTECORE::showDice() {
    listener_.diceShown();
    // A received result goes back too, once: the tracker never echoes one.
    if (STATE.flag(SYSAUTOSENDDICE)) SENDDICE();
}

void TREMOTECORE::SENDDICE() {
    if (link_.COMMENABLED) link_.SENDDICE(STATE.DICERESULT);
}

void TREMOTECORE::RECEIVEDICE() {
    // A message broken off mid-way is dropped; the shown result stays as it was.
    if (link_.RECEIVEDICE(STATE.DICERESULT, true)) showDice();
}

void TREMOTECORE::setPreferences(const SYS& settings) {
    STATE.SYSFLAGS = settings;
    [[maybe_unused]] const bool written = CONFIGFILE.write(settings);
}

void TREMOTECORE::askPrivateChat() {
    // The two lists can differ after edits: a request for no player here is ignored.
    const auto index = link_.READPLAYERINDEX(static_cast<std::size_t>(STATE.PLAYERS.getCount()));
    if (!index) return;
    STATE.SPLAYER = *index;
    const TPLAYER* player = STATE.PLAYERS.find(*index);
    if (!listener_.confirmPrivateChat(player->NAME)) return;
    CHAT(comlink::chatFileName(player->NAME));
}

void TREMOTECORE::CHAT(const std::string& fileName) {
    const std::string path = fileName.empty() ? std::string() : dos::joinPath(services_.workDir, fileName);
    if (!path.empty()) transcripts_.OPENING(path);
    if (!listener_.chatOpened(path)) return;
    chat_.clear();
    link_.CHATENABLED = true;
}

void TREMOTECORE::typeChatKey(std::uint16_t keyCode) {
    if (!link_.CHATENABLED) return;
    link_.SENDKEY(keyCode);
    chat_.type(keyCode);
}

void TREMOTECORE::closeChat() {
    if (!link_.CHATENABLED) return;
    link_.CLOSECHAT();
    listener_.chatClosed();
}

}  // namespace remote
