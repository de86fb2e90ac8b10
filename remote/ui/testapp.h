#pragma once
// TTESTAPP: the remote terminal's application object, the terminal's view of the remote
// core (TREMOTECORE, which holds the state and does all the work on the link). It builds
// the menu bar, status line and the six desktop windows, turns commands and keys into
// calls of the core (typed characters into input-line entries, chat keys into the
// relay), polls the core when idle, draws what the core reports, and keeps the clock
// going.
//
//   TTESTAPP app(display, services);   // start-up: settings, windows, command sets
//   app.run();                         // the About box, then the loop until Quit
//   app.DONE();                        // shut-down: settings closed, port closed, the run's chat files deleted
#include <memory>
#include <string>
#include <string_view>

#include "dice/random.h"
#include "dice/ui/displaykeyreader.h"
#include "link/handshake.h"
#include "link/protocol.h"
#include "platform/dos/clock.h"
#include "platform/speaker/speaker.h"
#include "platform/tv/editor.h"
#include "platform/tv/shownview.h"
#include "platform/tv/gadgets.h"
#include "platform/tv/historylist.h"
#include "platform/tv/leftbuttononly.h"
#include "platform/tv/program.h"
#include "remote/commands.h"
#include "remote/core.h"
#include "remote/inputline.h"
#include "remote/listener.h"
#include "remote/state.h"
#include "remote/ui/playerdialogs.h"

namespace remote {

// What the remote terminal uses of the machine; owned by main (or a test) and outliving
// the application.
struct TREMOTESERVICES {
    speaker::Speaker& speaker;  // segment tones and the post-twelve alarm
    dice::DiceSource& dice;     // every roll, seeded once by its owner
    const dos::Clock& clock;    // the time of day shown and the handshake's minute
    comlink::TLINK& link;       // the serial link and its COMMENABLED, CHATENABLED
    std::string workDir;        // "RMVORN.CFG" and the chat files "*.CHT"
    std::string programDir;     // where "REMHLP.HLP" is looked for
    std::size_t editorPoolBytes = 0;  // the chat editor's share of the free memory
    comlink::THandshakePause handshakePause = {};  // between passes of the handshake
};

// Paragraphs (16 bytes) of memory kept for objects; free memory beyond them becomes the
// chat editor's buffer pool.
inline constexpr std::size_t HEAPSIZE = 8192;

// Holds the back end the program runs on, so it exists before the program is built.
struct TREMOTEDISPLAY {
    explicit TREMOTEDISPLAY(tv::TDisplay& display) : filtered(display) {}
    tv::TLeftButtonOnly filtered;
};

class TTESTAPP : private TREMOTEDISPLAY, public tv::TProgram, private TREMOTELISTENER {
    // First, so that the core exists before the state and the windows that read it.
    TREMOTESERVICES services_;
    dice::TDISPLAYKEYREADER keyReader_;
    TREMOTECORE core_;

public:
    // Start-up (INIT) up to the disabled command sets; run() shows the About box.
    TTESTAPP(tv::TDisplay& display, TREMOTESERVICES services);
    ~TTESTAPP() override;

    // Shows the About box, then runs the event loop until Quit.
    void run();
    // Shut-down: the core's DONE (settings file and port closed, the chat files this run
    // created deleted). Runs once.
    void DONE();

    void getEvent(tv::TEvent& event) override;
    void handleEvent(tv::TEvent& event) override;
    void idle() override;
    int nextTimeoutMs() override;

    void ABOUT();
    void SETPREFS();
    void CONNECT();
    // Asks first; No keeps the link.
    void DISCONNECT();

    // The desktop windows, in the order start-up creates them.
    void DICEWININIT();
    void CHATWINDOWINIT();
    void STATUSWININIT();
    void SEGWININIT();
    void INWININIT();
    void PWINDOWINIT();

    // The time of day in the last 9 columns of the menu bar's line, owned by the program.
    tv::TClockView* CLOCK = nullptr;

    TREMOTECORE& core() { return core_; }
    // The core's state, under the system's name.
    TREMOTESTATE& STATE;

private:
    bool dispatch(Command command);
    void showHelp(tv::TEvent& event);
    void broadcast(Command command);
    void followLink();
    void takeBackConnectBox();
    void COLORS();
    void CALCULATOR();

    // TREMOTELISTENER: the sounds on the speaker, the rest drawn or asked in views.
    void risingTone() override;
    void fallingTone() override;
    void postTwelveAlarm() override;
    void segmentChanged() override;
    void diceShown() override;
    void playersChanged() override;
    void linkChanged(bool up) override;
    void handshakeStarted() override;
    void handshakeEnded() override;
    void notify(TNOTICE notice) override;
    bool confirmPrivateChat(std::string_view playerName) override;
    bool chatOpened(const std::string& path) override;
    void chatKeyTyped(std::uint16_t keyCode) override;
    void chatCloseAsked() override;
    void chatClosed() override;

    tv::EditorPool editorPool_;
    tv::TEditorServices editors_;
    tv::THistoryLists histories_;
    TINPUTLINE inputLine_;
    TPLAYERCOMMANDS players_;
    tv::TShownView* connectBox_ = nullptr;  // the "Connect" box on the desktop during CONNECT
    // The link as the link window shows it: it follows linkChanged, so a Connect's
    // outcome box is answered before the window says ON.
    bool linkShownUp_ = false;
    tv::TView* chat_ = nullptr;  // the chat window while keys are relayed, owned by the desktop
    bool helpOpen_ = false;
};

}  // namespace remote
