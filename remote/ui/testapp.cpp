#include "remote/ui/testapp.h"

#include <utility>

#include "charfiles/beep.h"
#include "common/ui/apppalette.h"
#include "dice/roller.h"
#include "link/chatfile.h"
#include "platform/dos/names.h"
#include "platform/dos/paths.h"
#include "platform/tv/calculator.h"
#include "platform/tv/helpviewer.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/scopedvalue.h"
#include "remote/commands.h"
#include "remote/ui/about.h"
#include "remote/ui/appmenus.h"
#include "remote/ui/chatwindow.h"
#include "remote/ui/colorsdialog.h"
#include "remote/ui/prefsdialog.h"
#include "remote/ui/windows.h"

namespace remote {

namespace {

const char* const chatFiles = "*.CHT";
const char* const helpFileName = "REMHLP.HLP";
// Wide enough for the help texts' 60-column lines, centred on the desktop.
const tv::TRect helpBounds(0, 0, 64, 20);
const tv::TRect linkBoxBounds(23, 6, 63, 15);
const tv::TRect outcomeBoxBounds(1, 1, 39, 7);
const tv::TRect chatRequestBounds(20, 6, 60, 12);

}  // namespace

TTESTAPP::TTESTAPP(tv::TDisplay& display, TREMOTESERVICES services)
    : TREMOTEDISPLAY(display),
      tv::TProgram(filtered, tv::TProgInit{INITSTATUSLINE, INITMENUBAR, {}}),
      services_(std::move(services)),
      editorPool_(services_.editorPoolBytes),
      keyReader_(filtered),
      inputLine_(STATE.REP, STATE.REPOLD, [this] { broadcast(CMCOMLINE); },
                 [this](std::string_view expression) { rollDice(expression); }),
      players_(*this, STATE, *this) {
    editors_.pool = &editorPool_;
    editors_.editorDialog = DOEDITDIALOG(*this, histories_);
    setPalette(common::GETPALETTE(display.showsColours() ? tv::AppPalette::color : tv::AppPalette::blackWhite));
    const int w = size.x;
    CLOCK = insert(std::make_unique<tv::TClockView>(tv::TRect(w - 9, 0, w, 1), services_.clock));

    STATE.SYSFLAGS = CONFIGFILE.open(services_.workDir);

    DICEWININIT();
    CHATWINDOWINIT();
    STATUSWININIT();
    SEGWININIT();
    INWININIT();
    PWINDOWINIT();

    disableCommands(tv::TCommandSet(PLAYERDEPENDENT));
    disableCommands(tv::TCommandSet(CONNECTEDCOMMANDS));
}

// The windows hold on to members of this object (the state, the editors' services):
// they go while those still exist.
TTESTAPP::~TTESTAPP() { destroyDeskTop(); }

void TTESTAPP::run() {
    redraw();
    ABOUT();
    execute();
}

void TTESTAPP::DONE() {
    if (done_) return;
    done_ = true;
    CONFIGFILE.close();
    services_.link.CLOSEATEXIT();
    // Chat transcripts are scratch files: one that cannot be deleted is left silently.
    [[maybe_unused]] const auto deleted = dos::deleteMatching(services_.workDir, chatFiles);
}

void TTESTAPP::getEvent(tv::TEvent& event) {
    tv::TProgram::getEvent(event);
    if (event.what == tv::evKeyDown && services_.link.CHATENABLED) services_.link.SENDKEY(event.keyDown.keyCode);
    // The link is read only by the main loop: while a dialog, a menu or help runs its
    // own loop, received bytes wait in the driver's ring.
    if (event.what == tv::evNothing && !modalViewRunning()) pollLink(event);
    if (event.what == tv::evCommand && event.message.command == tv::cmHelp) showHelp(event);
}

int TTESTAPP::nextTimeoutMs() {
    // The loop polls the link once per pass; while more bytes wait it does not sleep.
    if (!modalViewRunning() && services_.link.RECEIVEWAITING()) return 0;
    return tv::TProgram::nextTimeoutMs();
}

void TTESTAPP::pollLink(tv::TEvent& event) {
    comlink::TLINK& link = services_.link;
    if (link.CHATENABLED) {
        const auto key = link.RECEIVEKEY();
        if (!key) return;
        event = tv::TEvent::key(*key);
        // The peer's closing pair is Ctrl+F3, which the status line makes a close.
        if (statusLine) statusLine->handleEvent(event);
    } else if (link.COMMENABLED) {
        const int command = link.CODEPOLL();
        if (command == 0) return;
        event.what = tv::evCommand;
        event.message.command = static_cast<Command>(command);
        event.message.infoPtr = nullptr;
    }
}

void TTESTAPP::handleEvent(tv::TEvent& event) {
    tv::TProgram::handleEvent(event);
    if (event.what == tv::evKeyDown) {
        if (inputLine_.KEYTYPED(static_cast<char>(event.keyDown.charCode()))) clearEvent(event);
    } else if (event.what == tv::evCommand) {
        if (dispatch(event.message.command)) clearEvent(event);
    }
}

bool TTESTAPP::dispatch(Command command) {
    switch (command) {
    case CMABOUT: ABOUT(); return true;
    case CMCALCULATOR: CALCULATOR(); return true;
    case CMCOLORS: COLORS(); return true;
    case CMPREFERENCES: SETPREFS(); return true;
    case CMNEWPLAYER: players_.NEWPLAYER(); return true;
    case CMEDITPLAYER: players_.EDIT(); return true;
    case CMREMPLAYER: players_.REMPLAYER(); return true;
    case CMCONNECT: CONNECT(); return true;
    case CMDISCONNECT: DISCONNECT(true); return true;
    case CMSENDDICE: SENDDICE(); return true;
    case CMRECEIVEDICE: RECEIVEDICE(); return true;
    case CMASKCHATGEN: CHAT(""); return true;
    case CMASKCHATSPEC: askPrivateChat(); return true;
    case CMINCSEG: SEGMENT('+'); return true;
    case CMDECSEG: SEGMENT('-'); return true;
    case CMRESETSEG:
        STATE.SEGMEN = 12;
        STATE.TURN = 0;
        SEGMENT('\0');
        return true;
    case CMREMDISCONNECT: DISCONNECT(false); return true;
    default: return false;  // CMRESET, CMCLEARMESS and CMCLOSECHAT have no action here
    }
}

void TTESTAPP::broadcast(Command command) { tv::message(deskTop, tv::evBroadcast, command); }

void TTESTAPP::idle() {
    tv::TProgram::idle();
    CLOCK->update();
}

void TTESTAPP::ABOUT() { executeDialog(makeAboutBox(), nullptr); }

void TTESTAPP::CALCULATOR() {
    auto calculator = std::make_unique<tv::TCalculator>();
    calculator->helpCtx = HCCALCULATOR;
    executeDialog(std::move(calculator), nullptr);
}

void TTESTAPP::COLORS() { remote::COLORS(*this); }

void TTESTAPP::SETPREFS() { remote::SETPREFS(*this, STATE.SYSFLAGS, CONFIGFILE); }

std::string TTESTAPP::CALCHELPNAME() const {
    return dos::findExisting(dos::joinPath(services_.programDir, helpFileName)).value_or("");
}

void TTESTAPP::showHelp(tv::TEvent& event) {
    if (helpOpen_) return;
    const tv::TScopedValue<bool> helpInUse(helpOpen_, true);
    const std::string path = CALCHELPNAME();
    auto help = path.empty() ? tv::HelpFileResult{} : tv::HelpFile::open(path);
    if (!help.file) {
        tv::messageBox(*this, "Could not open help file.", tv::mfError | tv::mfOKButton);
    } else if (auto window = validView(std::make_unique<tv::THelpWindow>(helpBounds, std::move(*help.file), getHelpCtx()))) {
        // Run on the program rather than the desktop, so help asked for from an open
        // menu shows above the menu.
        window->options |= tv::ofCentered;
        execView(*window);
    }
    clearEvent(event);
}

void TTESTAPP::rollDice(std::string_view expression) {
    // An explosion reads its keys itself: each result is put on the screen at once.
    dice::ROLLDICE(expression, STATE.DICERESULT, services_.dice, keyReader_, [this] {
        broadcast(CMSHOWDICE);
        flushScreen();
    });
}

void TTESTAPP::SEGMENT(char direction) {
    TSEGMENTSTEP{STATE.SEGMEN, STATE.TURN, *this, STATE.flag(SYSSOUNDS)}.SEGMENT(direction);
    broadcast(CMSEGUPDATE);
}

void TTESTAPP::risingTone() { charfiles::TONE(services_.speaker, '+'); }
void TTESTAPP::fallingTone() { charfiles::TONE(services_.speaker, '-'); }
void TTESTAPP::postTwelveAlarm() { charfiles::POSTTWELVE(services_.speaker); }

void TTESTAPP::playerJoined(std::string_view name) {
    if (services_.link.COMMENABLED) services_.link.SENDPLAYERJOINED(std::string(name));
}

void TTESTAPP::playerLeft(std::uint8_t index) {
    if (services_.link.COMMENABLED) services_.link.SENDPLAYERLEFT(index);
}

void TTESTAPP::SENDDICE() {
    if (services_.link.COMMENABLED) services_.link.SENDDICE(STATE.DICERESULT);
}

void TTESTAPP::RECEIVEDICE() {
    // A message broken off mid-way is dropped; the shown result stays as it was.
    if (services_.link.RECEIVEDICE(STATE.DICERESULT, true)) broadcast(CMSHOWDICE);
}

void TTESTAPP::CHAT(const std::string& fileName) {
    const std::string path = fileName.empty() ? std::string() : dos::joinPath(services_.workDir, fileName);
    auto window = std::make_unique<TEDITWINDOW2>(path, editors_, [this] {
        if (services_.link.CHATENABLED) services_.link.CLOSECHAT();
    });
    auto chat = validView(std::move(window));
    if (!chat) return;
    services_.link.CHATENABLED = true;
    deskTop->insert(std::move(chat));
}

void TTESTAPP::askPrivateChat() {
    // The two lists can differ after edits: a request for no player here is ignored.
    const auto index = services_.link.READPLAYERINDEX(static_cast<std::size_t>(STATE.PLAYERS.getCount()));
    if (!index) return;
    STATE.SPLAYER = *index;
    const TPLAYER* player = STATE.PLAYERS.find(*index);
    if (tv::messageBoxRect(*this, chatRequestBounds, "\x03" "Chat for " + player->NAME,
                           tv::mfConfirmation | tv::mfOKButton) == tv::cmCancel)
        return;
    CHAT(comlink::chatFileName(player->NAME));
}

void TTESTAPP::CONNECT() {
    auto made = validView(makeConnectBox());
    if (!made) return;
    // The box shows while the program waits; it goes before the outcome's message, and
    // in any case when this returns.
    struct TSHOWNBOX {
        tv::TDeskTop& desk;
        tv::TView* box;
        void takeBack() {
            if (box) std::unique_ptr<tv::TView> gone = desk.remove(std::exchange(box, nullptr));
        }
        ~TSHOWNBOX() { takeBack(); }
    } shown{*deskTop, deskTop->insert(std::move(made))};
    comlink::TLINK& link = services_.link;
    if (link.COMMENABLED) {
        shown.takeBack();
        broadcast(CMSTATUSUPDATE);
        return;
    }
    flushScreen();  // nothing else runs during the wait
    // The port chosen now; an open link stays on the port it was opened on.
    link.port = STATE.port();
    const comlink::TCONNECTRESULT result = comlink::CONNECTREMOTE(link, services_.clock, services_.handshakePause);
    if (result == comlink::TCONNECTRESULT::noPort) {
        tv::messageBoxRect(*this, linkBoxBounds, "\x03" "Communications Error. Check for Proper COM Port.",
                           tv::mfError | tv::mfOKButton);
        return;
    }
    shown.takeBack();
    if (result == comlink::TCONNECTRESULT::connected) {
        tv::messageBoxRect(*this, outcomeBoxBounds, "\x03" "Connection Established",
                           tv::mfInformation | tv::mfOKButton);
        followLink();
    } else {
        tv::messageBoxRect(*this, outcomeBoxBounds, "\x03Timeout. No Connection.", tv::mfError | tv::mfOKButton);
    }
    broadcast(CMSTATUSUPDATE);
}

void TTESTAPP::DISCONNECT(bool ask) {
    if (ask && tv::messageBoxRect(*this, linkBoxBounds, "\x03" "Are you sure you want disconnect?",
                                  tv::mfConfirmation | tv::mfYesButton | tv::mfNoButton) == tv::cmNo) {
        broadcast(CMSTATUSUPDATE);
        return;
    }
    if (services_.link.COMMENABLED) {
        services_.link.DISCONNECT();
        followLink();
    }
    broadcast(CMSTATUSUPDATE);
}

void TTESTAPP::followLink() {
    const tv::TCommandSet connected(CONNECTEDCOMMANDS);
    if (services_.link.COMMENABLED) {
        disableCommand(CMCONNECT);
        enableCommands(connected);
    } else {
        disableCommands(connected);
        enableCommand(CMCONNECT);
    }
}

}  // namespace remote
