#include "remote/ui/testapp.h"

#include <utility>

#include "charfiles/beep.h"
#include "common/ui/apppalette.h"
#include "common/ui/chatwindow.h"
#include "common/ui/colorsdialog.h"
#include "common/ui/editordialog.h"
#include "common/ui/help.h"
#include "common/ui/noticeboxes.h"
#include "common/ui/peerchatkey.h"
#include "platform/dos/names.h"
#include "platform/dos/paths.h"
#include "platform/tv/calculator.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/scopedvalue.h"
#include "platform/tv/shownview.h"
#include "remote/commands.h"
#include "remote/ui/about.h"
#include "remote/ui/appmenus.h"
#include "remote/ui/prefsdialog.h"

namespace remote {

namespace {

const char* const helpFileName = "REMHLP.HLP";
const tv::TRect linkBoxBounds(23, 6, 63, 15);
const tv::TRect outcomeBoxBounds(1, 1, 39, 7);
const tv::TRect chatRequestBounds(20, 6, 60, 12);

}  // namespace

TTESTAPP::TTESTAPP(tv::TDisplay& display, TREMOTESERVICES services)
    : TREMOTEDISPLAY(display),
      tv::TProgram(filtered, tv::TProgInit{INITSTATUSLINE, INITMENUBAR, {}}),
      services_(std::move(services)),
      keyReader_(filtered),
      core_({services_.dice, keyReader_, services_.clock, services_.link, services_.workDir, services_.handshakePause},
            *this),
      STATE(core_.STATE),
      editorPool_(services_.editorPoolBytes),
      inputLine_(STATE.REP, STATE.REPOLD, [this] { broadcast(CMCOMLINE); },
                 [this](std::string_view expression) { core_.rollDice(expression); }),
      players_(*this, core_) {
    editors_.pool = &editorPool_;
    editors_.editorDialog = common::EDITORDIALOG(*this, histories_);
    setPalette(common::GETPALETTE(display.showsColours() ? tv::AppPalette::color : tv::AppPalette::blackWhite));
    const int w = size.x;
    CLOCK = insert(std::make_unique<tv::TClockView>(tv::TRect(w - 9, 0, w, 1), services_.clock));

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

void TTESTAPP::DONE() { core_.DONE(); }

void TTESTAPP::getEvent(tv::TEvent& event) {
    tv::TProgram::getEvent(event);
    if (event.what == tv::evKeyDown) core_.typeChatKey(event.keyDown.keyCode);
    // The link is read only by the main loop: while a dialog, a menu or help runs its
    // own loop, received bytes wait in the driver's ring.
    if (event.what == tv::evNothing && !modalViewRunning()) core_.poll();
    if (event.what == tv::evCommand && event.message.command == tv::cmHelp) showHelp(event);
}

int TTESTAPP::nextTimeoutMs() {
    // The loop polls the link once per pass; while more bytes wait it does not sleep.
    if (!modalViewRunning() && core_.receiveWaiting()) return 0;
    return tv::TProgram::nextTimeoutMs();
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
    case CMDISCONNECT: DISCONNECT(); return true;
    case CMSENDDICE: core_.SENDDICE(); return true;
    default: return false;  // CMRESET and CMCLEARMESS have no action here; link codes are the core's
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

// The colours chosen last until the program ends; they are not saved.
void TTESTAPP::COLORS() { common::chooseColors(*this, HCOCCOLORSDBOX); }

void TTESTAPP::SETPREFS() {
    if (const auto settings = remote::SETPREFS(*this, STATE.SYSFLAGS)) core_.setPreferences(*settings);
}

void TTESTAPP::showHelp(tv::TEvent& event) {
    common::SHOWHELP(*this, helpOpen_, common::CALCHELPNAME(services_.programDir, helpFileName), getHelpCtx(), event);
}

void TTESTAPP::risingTone() { charfiles::TONE(services_.speaker, '+'); }
void TTESTAPP::fallingTone() { charfiles::TONE(services_.speaker, '-'); }
void TTESTAPP::postTwelveAlarm() { charfiles::POSTTWELVE(services_.speaker); }

void TTESTAPP::segmentChanged() { broadcast(CMSEGUPDATE); }

void TTESTAPP::diceShown() {
    broadcast(CMSHOWDICE);
    // An explosion reads its keys itself: each result is put on the screen at once.
    flushScreen();
}

void TTESTAPP::playersChanged() {
    broadcast(CMPLAYERSMOD);
    const tv::TCommandSet commands(PLAYERDEPENDENT);
    if (STATE.PLAYERS.getCount() > 0)
        enableCommands(commands);
    else
        disableCommands(commands);
}

bool TTESTAPP::confirmPrivateChat(std::string_view playerName) {
    return tv::messageBoxRect(*this, chatRequestBounds, "\x03" "Chat for " + std::string(playerName),
                              tv::mfConfirmation | tv::mfOKButton) != tv::cmCancel;
}

bool TTESTAPP::chatOpened(const std::string& path) {
    auto chat = validView(
        std::make_unique<common::TEDITWINDOW2>(path, editors_, [this](const tv::TView&) { core_.closeChat(); }));
    if (!chat) return false;
    chat_ = deskTop->insert(std::move(chat));
    return true;
}

// The tracker's keys reach the chat window alone (a close pair closes it); the save
// question of that close is the local user's, as the link is not read while it shows.
void TTESTAPP::chatKeyTyped(std::uint16_t keyCode) {
    if (chat_) common::TYPEPEERCHATKEY(*chat_, keyCode);
}
void TTESTAPP::chatCloseAsked() {
    if (chat_) common::TYPEPEERCHATKEY(*chat_, comlink::CHATCLOSEKEY);
}
// The chat window is closing itself (or stays, no longer relaying, when its save
// question is cancelled): the tracker's keys have no window to go to now.
void TTESTAPP::chatClosed() { chat_ = nullptr; }

void TTESTAPP::CONNECT() {
    auto box = validView(common::makeConnectBox());
    if (!box) return;
    // The box shows while the program waits; it goes before the outcome's message, and
    // in any case when this returns.
    tv::TShownView shown(*deskTop, std::move(box));
    const tv::TScopedValue<tv::TShownView*> during(connectBox_, &shown);
    core_.CONNECT();
}

void TTESTAPP::takeBackConnectBox() {
    if (connectBox_) connectBox_->remove();
}

void TTESTAPP::handshakeStarted() { flushScreen(); }  // nothing else runs during the wait
void TTESTAPP::handshakeEnded() { takeBackConnectBox(); }

void TTESTAPP::notify(TNOTICE notice) {
    const std::string text = "\x03" + std::string(NOTICETEXT(notice));
    switch (notice) {
    case TNOTICE::COMMERROR: tv::messageBoxRect(*this, linkBoxBounds, text, tv::mfError | tv::mfOKButton); break;
    case TNOTICE::CONNECTED:
        tv::messageBoxRect(*this, outcomeBoxBounds, text, tv::mfInformation | tv::mfOKButton);
        break;
    case TNOTICE::TIMEDOUT: tv::messageBoxRect(*this, outcomeBoxBounds, text, tv::mfError | tv::mfOKButton); break;
    case TNOTICE::PLAYERLISTFULL:
    case TNOTICE::PLAYERNAMETAKEN: tv::messageBox(*this, text, tv::mfError | tv::mfOKButton); break;
    }
}

void TTESTAPP::linkChanged(bool up) {
    linkShownUp_ = up;
    takeBackConnectBox();
    followLink();
    broadcast(CMSTATUSUPDATE);
}

void TTESTAPP::DISCONNECT() {
    if (tv::messageBoxRect(*this, linkBoxBounds, "\x03" "Are you sure you want disconnect?",
                           tv::mfConfirmation | tv::mfYesButton | tv::mfNoButton) == tv::cmNo) {
        broadcast(CMSTATUSUPDATE);
        return;
    }
    core_.DISCONNECT();
}

void TTESTAPP::followLink() {
    const tv::TCommandSet connected(CONNECTEDCOMMANDS);
    if (core_.COMMENABLED()) {
        disableCommand(CMCONNECT);
        enableCommands(connected);
    } else {
        disableCommands(connected);
        enableCommand(CMCONNECT);
    }
}

}  // namespace remote
