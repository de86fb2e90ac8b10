#pragma once
// TTESTAPP: the remote terminal's application object. It owns the program-wide state,
// builds the menu bar, status line and the six desktop windows, routes every command
// and link code to the code that carries it out, relays chat keystrokes, turns typed
// characters into input-line entries, and keeps the clock going while idle.
//
//   TTESTAPP app(display, services);   // start-up: settings, windows, command sets
//   app.run();                         // the About box, then the loop until Quit
//   app.DONE();                        // shut-down: settings closed, port closed, *.CHT deleted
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
#include "platform/tv/gadgets.h"
#include "platform/tv/historylist.h"
#include "platform/tv/leftbuttononly.h"
#include "platform/tv/program.h"
#include "remote/commands.h"
#include "remote/config.h"
#include "remote/inputline.h"
#include "remote/segment.h"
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

class TTESTAPP : private TREMOTEDISPLAY, public tv::TProgram, private TSEGMENTSOUNDS, private TPLAYERANNOUNCER {
public:
    // Start-up (INIT) up to the disabled command sets; run() shows the About box.
    TTESTAPP(tv::TDisplay& display, TREMOTESERVICES services);
    ~TTESTAPP() override;

    // Shows the About box, then runs the event loop until Quit.
    void run();
    // Shut-down: closes the settings file and an open port (without telling the
    // tracker) and deletes every "*.CHT" of the working directory. Runs once.
    void DONE();

    void getEvent(tv::TEvent& event) override;
    void handleEvent(tv::TEvent& event) override;
    void idle() override;
    int nextTimeoutMs() override;

    void ABOUT();
    void SETPREFS();
    void SEGMENT(char direction);
    void CHAT(const std::string& fileName);
    void CONNECT();
    void DISCONNECT(bool ask);
    void RECEIVEDICE();
    void SENDDICE();
    // The full name of "REMHLP.HLP" beside the program, or empty.
    std::string CALCHELPNAME() const;

    // The desktop windows, in the order start-up creates them.
    void DICEWININIT();
    void CHATWINDOWINIT();
    void STATUSWININIT();
    void SEGWININIT();
    void INWININIT();
    void PWINDOWINIT();

    // The time of day in the last 9 columns of the menu bar's line, owned by the program.
    tv::TClockView* CLOCK = nullptr;

    TREMOTESTATE STATE;

private:
    bool dispatch(Command command);
    void showHelp(tv::TEvent& event);
    void pollLink(tv::TEvent& event);
    void askPrivateChat();
    void rollDice(std::string_view expression);
    void broadcast(Command command);
    void followLink();
    void COLORS();
    void CALCULATOR();

    // TSEGMENTSOUNDS on the speaker.
    void risingTone() override;
    void fallingTone() override;
    void postTwelveAlarm() override;
    // TPLAYERANNOUNCER over the link, while it is up.
    void playerJoined(std::string_view name) override;
    void playerLeft(std::uint8_t index) override;

    TREMOTESERVICES services_;
    tv::EditorPool editorPool_;
    tv::TEditorServices editors_;
    tv::THistoryLists histories_;
    CONFIGFILETYPE CONFIGFILE;
    dice::TDISPLAYKEYREADER keyReader_;
    TINPUTLINE inputLine_;
    TPLAYERCOMMANDS players_;
    bool helpOpen_ = false;
    bool done_ = false;
};

}  // namespace remote
