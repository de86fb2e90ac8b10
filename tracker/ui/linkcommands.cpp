#include "tracker/ui/linkcommands.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "charfiles/settings.h"
#include "common/ui/noticeboxes.h"
#include "common/ui/peerchatkey.h"
#include "link/chatfile.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/shownview.h"
#include "tracker/playermirror.h"
#include "tracker/ui/selectdialog.h"

namespace tracker {

namespace {

// Where the link's message boxes stand on the desktop.
const tv::TRect wideBox(23, 6, 63, 15);
const tv::TRect outcomeBox(15, 5, 60, 11);

constexpr std::array<Command, 1> connectCommand = {CMCONNECT};
constexpr std::array<Command, 3> linkUpCommands = {CMDISCONNECT, CMSENDDICE, CMGENCHAT};
constexpr std::array<Command, 1> privateChatCommand = {CMPRIVCHAT};

// A message box with its one line centred.
tv::Command centredBox(tv::TProgram& app, const tv::TRect& bounds, const std::string& text, std::uint16_t options) {
    return tv::messageBoxRect(app, bounds, "\x03" + text, options);
}

}  // namespace

std::uint8_t COMPORTFOR(std::uint16_t linkPort) {
    return linkPort < 0xFF ? static_cast<std::uint8_t>(linkPort + 1) : 0;
}

TLINKCOMMANDS::TLINKCOMMANDS(Collaborators collaborators)
    : use_(std::move(collaborators)), link_(use_.com, 1, &use_.state), commandSets_(use_.app) {}

bool TLINKCOMMANDS::dispatch(Command command) {
    switch (command) {
    case CMCONNECT: CONNECT(); return true;
    case CMDISCONNECT: DISCONNECT(true); return true;
    case CMSENDDICE: SENDDICE(); return true;
    case CMGENCHAT: GENERALCHAT(); return true;
    case CMPRIVCHAT: PRIVATECHAT(); return true;
    case CMRECEIVEDICE: RECEIVEDICE(); return true;
    case CMPLAYERLEFT: PLAYERLEFT(); return true;
    case CMPLAYERJOINED: PLAYERJOINED(); return true;
    case CMREMDISCONNECT: DISCONNECT(false); return true;
    default: return false;
    }
}

void TLINKCOMMANDS::CONNECT() {
    if (!use_.app.deskTop) return;
    tv::TShownView box(*use_.app.deskTop, common::makeConnectBox());
    if (use_.state.COMMENABLED) return;
    // The wait takes over the program: the box must be on the screen before it starts.
    use_.app.flushScreen();
    // The port is the one configured now; a change while connected waits for the next Connect.
    link_.port = COMPORTFOR(use_.state.LINKPORT);
    const comlink::TCONNECTRESULT result = comlink::CONNECTTRACKER(link_, use_.clock, use_.pause);
    // A port that cannot be opened is told over the Connect box, which goes after the OK;
    // the wait's outcomes are told once the box has gone.
    if (result == comlink::TCONNECTRESULT::noPort)
        centredBox(use_.app, wideBox, "Communications Error. Check for Proper COM Port.", tv::mfError | tv::mfOKButton);
    box.remove();
    switch (result) {
    case comlink::TCONNECTRESULT::noPort:
        break;
    case comlink::TCONNECTRESULT::timedOut:
        centredBox(use_.app, outcomeBox, "Timeout. No Connection.", tv::mfError | tv::mfOKButton);
        break;
    case comlink::TCONNECTRESULT::connected:
        centredBox(use_.app, outcomeBox, "Connection Established", tv::mfInformation | tv::mfOKButton);
        linkCommandsFollow();
        break;
    }
}

void TLINKCOMMANDS::DISCONNECT(bool ask) {
    if (ask && centredBox(use_.app, wideBox, "Are you sure you want disconnect?",
                          tv::mfConfirmation | tv::mfYesButton | tv::mfNoButton) == tv::cmNo)
        return;
    if (!link_.COMMENABLED) return;
    // The chat closes first, so that its close keystroke goes out before the disconnect.
    if (use_.state.CHATENABLED) {
        if (tv::TView* chat = chatWindow()) tv::message(chat, tv::evCommand, tv::cmClose, chat);
    }
    link_.DISCONNECT();
    linkCommandsFollow();
}

void TLINKCOMMANDS::SENDDICE() {
    if (codesMayGo()) link_.SENDDICE(use_.state.DICERESULT);
}

void TLINKCOMMANDS::RECEIVEDICE() {
    // Read to its end either way, so that the bytes after it are read as what they are.
    const bool take = (use_.state.PREFFLAGS & charfiles::PREFAUTORECVDICE) != 0;
    if (link_.RECEIVEDICE(use_.state.DICERESULT, take)) use_.desktop.broadcast(CMSHOWDICE);
}

void TLINKCOMMANDS::GENERALCHAT() {
    if (!codesMayGo()) return;
    link_.SENDASKCHATGEN();
    openChat("");
}

void TLINKCOMMANDS::PRIVATECHAT() {
    if (!codesMayGo()) return;
    const int index = SELECTPLAYER();
    if (index < 0) return;
    link_.SENDASKCHATSPEC(static_cast<std::uint8_t>(index));
    const std::string fileName = comlink::chatFileName(use_.state.PLAYERS.at(index)->NAME);
    transcripts_.OPENING(fileName);
    openChat(fileName);
}

int TLINKCOMMANDS::SELECTPLAYER() {
    std::vector<std::string> names;
    use_.state.PLAYERS.forEach([&](const TPLAYER& player) { names.push_back(player.NAME); });
    return SELECTFROM(use_.app, "Select Player", std::move(names));
}

void TLINKCOMMANDS::PLAYERJOINED() {
    const std::optional<std::string> name = link_.READPLAYERNAME();
    if (!name) return;
    tracker::PLAYERJOINED(use_.state, *name);
    use_.desktop.broadcast(CMPLAYERSUPDATE);
    commandSets_.enableCommands(privateChatCommand);
}

void TLINKCOMMANDS::PLAYERLEFT() {
    const auto index = link_.READPLAYERINDEX(static_cast<std::size_t>(use_.state.PLAYERS.getCount()));
    if (!index) return;
    tracker::PLAYERLEFT(use_.state, *index);
    use_.desktop.broadcast(CMPLAYERSUPDATE);
    if (use_.state.PLAYERS.getCount() == 0) commandSets_.disableCommands(privateChatCommand);
}

void TLINKCOMMANDS::relayKey(std::uint16_t keyCode) {
    if (use_.state.CHATENABLED) link_.SENDKEY(keyCode);
}

void TLINKCOMMANDS::poll(tv::TEvent& event) {
    // The line itself says the remote is gone (its connection closed, its pty hung up,
    // its carrier lost): the link goes down as on the remote's disconnect.
    if (link_.LINEDROPPED()) {
        event = tv::TEvent::command(CMREMDISCONNECT);
    } else if (use_.state.CHATENABLED) {
        if (const auto key = link_.RECEIVEKEY()) receiveChatKey(*key);
    } else if (use_.state.COMMENABLED) {
        // Only the link's codes become commands (see CODEPOLL).
        if (const int command = link_.CODEPOLL()) event = tv::TEvent::command(static_cast<Command>(command));
    }
}

void TLINKCOMMANDS::receiveChatKey(std::uint16_t keyCode) {
    if (tv::TView* chat = chatWindow()) common::TYPEPEERCHATKEY(*chat, keyCode);
}

void TLINKCOMMANDS::closeAtExit() { link_.CLOSEATEXIT(); }

void TLINKCOMMANDS::deleteTranscripts() { transcripts_.DELETEALL(); }

void TLINKCOMMANDS::sendByte(std::uint8_t byte) {
    if (codesMayGo()) use_.com.COMWRITECH(link_.port, byte);
}

bool TLINKCOMMANDS::codesMayGo() const {
    // During a chat both sides read the line as keystroke pairs: a code sent then would
    // be taken as half a keystroke and put every later pair out of step, the chat's
    // close among them. So nothing but keystrokes goes out, and no second chat opens.
    return use_.state.COMMENABLED && !use_.state.CHATENABLED;
}

void TLINKCOMMANDS::chatClosing(const tv::TView& window) {
    if (!link_.CHATENABLED || &window != chat_) return;
    endChat();
}

void TLINKCOMMANDS::endChat() {
    chat_ = nullptr;
    link_.CLOSECHAT();
}

void TLINKCOMMANDS::openChat(const std::string& fileName) {
    auto window = std::make_unique<common::TEDITWINDOW2>(
        fileName, use_.editors, [this](const tv::TView& closing) { chatClosing(closing); });
    link_.CHATENABLED = true;
    // A window that cannot open (its file unreadable) ends the chat at once, as its
    // close would, so that neither side stays in chat mode without a window.
    chat_ = use_.app.insertWindow(std::move(window));
    if (!chat_) endChat();
}

tv::TView* TLINKCOMMANDS::chatWindow() const { return link_.CHATENABLED ? chat_ : nullptr; }

void TLINKCOMMANDS::linkCommandsFollow() {
    if (use_.state.COMMENABLED) {
        commandSets_.disableCommands(connectCommand);
        commandSets_.enableCommands(linkUpCommands);
    } else {
        commandSets_.disableCommands(LINKCOMMANDS);
        commandSets_.enableCommands(connectCommand);
    }
    use_.desktop.broadcast(CMSTATUSUPDATE);
}

}  // namespace tracker
