#pragma once
// TTESTAPP: the tracker's application object. It owns the program-wide state, the
// sequencer and the input line, builds the menu bar, status line and the eight desktop
// windows, routes every command to the code that carries it out, turns typed
// characters into input-line entries, and keeps the clock, the free-memory counter and
// the alarms going while idle.
//
//   TTESTAPP app(display, services);   // start-up: settings, windows, command sets
//   app.run();                         // the About box, then the loop until Quit
//   app.DONE();                        // shut-down: settings closed, chat logs deleted
#include <cstdint>
#include <memory>
#include <string>

#include "charfiles/groupcommands.h"
#include "charfiles/settings.h"
#include "charfiles/stepsounds.h"
#include "charfiles/ui/commandsets.h"
#include "dice/random.h"
#include "dice/ui/displaykeyreader.h"
#include "link/async.h"
#include "link/handshake.h"
#include "platform/bgi/graphics.h"
#include "platform/bgi/output.h"
#include "platform/dos/clock.h"
#include "platform/objects/registry.h"
#include "platform/speaker/speaker.h"
#include "platform/tv/editbuffer.h"
#include "platform/tv/gadgets.h"
#include "platform/tv/historylist.h"
#include "platform/tv/leftbuttononly.h"
#include "platform/tv/program.h"
#include "platform/uart/machine.h"
#include "tracker/inputline.h"
#include "tracker/sequencer.h"
#include "tracker/state.h"
#include "tracker/ui/appports.h"
#include "tracker/ui/charactercommands.h"
#include "tracker/ui/cursoractions.h"
#include "tracker/ui/linkcommands.h"
#include "tracker/ui/toolcommands.h"

namespace tracker {

// What the tracker uses of the machine; owned by main (or a test) and outliving the
// application.
struct TTRACKERSERVICES {
    speaker::Speaker& speaker;  // step sounds and the alarm tone
    dice::DiceSource& dice;     // every roll, seeded once by its owner
    const dos::Clock& clock;    // the time of day shown and the alarms
    std::string settingsDir;    // where "VORN.CFG" and "COLORS.CFG" are kept
    std::string programDir;     // where the help file "VORN2HLP.HLP" is looked for
    // The host lines behind the serial ports; empty: from the environment (VORN_COMn).
    uart::TLineFactory comLines = {};
    // Between passes of the connect wait; empty: until a byte arrives or a millisecond
    // passes. Tests move their clock on here.
    comlink::THandshakePause handshakePause = {};
};

// Paragraphs (16 bytes) of heap the tracker keeps for its objects; free memory beyond
// them becomes the editors' buffer pool.
inline constexpr std::size_t HEAPSIZE = 8192;
// The editors' share of freeParagraphs paragraphs of free memory, in bytes.
std::size_t EDITORPOOLBYTES(std::size_t freeParagraphs);

// Holds the back end the program runs on, so it exists before the program is built.
struct TTRACKERDISPLAY {
    explicit TTRACKERDISPLAY(tv::TDisplay& display) : filtered(display) {}
    tv::TLeftButtonOnly filtered;
};

class TTESTAPP : private TTRACKERDISPLAY, public tv::TProgram, private TCURSORACTIONS {
public:
    // Start-up (INIT) up to the disabled command sets; run() shows the About box.
    // Throws dos::RuntimeError when a new settings file cannot be written.
    TTESTAPP(tv::TDisplay& display, TTRACKERSERVICES services);
    ~TTESTAPP() override;

    // Shows the About box, then runs the event loop until Quit.
    void run();
    // Shut-down: closes the settings files (dos::RuntimeError when that fails), deletes
    // "NOTEPAD.TXT" when the preference says so, closes an open link port without
    // telling the remote and deletes the chat transcripts this run created (other "*.CHT"
    // files stay). Runs once; the windows go with the object.
    void DONE();

    void handleEvent(tv::TEvent& event) override;
    void getEvent(tv::TEvent& event) override;
    void idle() override;
    int nextTimeoutMs() override;

    void ABOUT();

    // The desktop windows, in the order start-up creates them.
    void DICEWININIT();
    void INWININIT();
    void SEGWININIT();
    void STATUSWININIT();
    void PWINDOWINIT();
    void HOLDWININIT();
    void ALLWININIT();
    void ACTWININIT();

    std::int16_t GRAPHDRIVER = 0;  // 0 detect, 8 AT&T
    std::int16_t GRAPHMODE = 0;    // 0, or 5 for AT&T 400-line
    std::string BGIPATH;           // the current directory at start-up
    // On the menu bar's line, owned by the program: the time of day in its last 9
    // columns, the free heap bytes in the 9 columns that end 12 before its end.
    tv::TClockView* CLOCK = nullptr;
    tv::THeapView* HEAP = nullptr;

    TTRACKERSTATE STATE;

private:
    // Command handlers of the dispatch table.
    void showHelp(tv::TEvent& event);
    void reset();
    bool dispatch(Command command);
    void checkAlarms();
    // A modal view (a dialog, a message box, a menu) runs above the desktop.
    void showSettingsWarning();

    // TCURSORACTIONS: the dialogs on a list's cursor character.
    void flagCharacter(int c) override;
    void showProfile(int c) override;
    void checkHit(int c) override;
    charfiles::TPROFILEGRAPHICS profileGraphics();

    TTRACKERSERVICES services_;
    // Where the graphic profile screen goes: the PNG file VORN_GRAPHICS names, else the
    // terminal when it shows sixel images; none otherwise.
    std::unique_ptr<bgi::TGraphicsOutput> graphicsOutput_;
    std::unique_ptr<bgi::TGraphicsSystem> graphics_;
    tv::EditorPool editorPool_;
    objects::TStreamRegistry streamRegistry_;
    charfiles::SettingsFiles settings_;
    std::string settingsWarning_;
    TDESKTOPBROADCASTER broadcaster_{*this};
    tv::THistoryLists histories_;  // the input lines' histories, kept for the whole run
    TCHARACTERCOMMANDS characters_{*this, STATE, broadcaster_, histories_};
    TTOOLCOMMANDS tools_{*this, histories_, editorPool_};  // notepad, calculator, chdir
    charfiles::TPROGRAMCOMMANDSETS groupCommandSets_{*this};
    charfiles::TGROUPCOMMANDS groups_{STATE, streamRegistry_, broadcaster_, groupCommandSets_};
    charfiles::TSPEAKERSTEPSOUNDS stepSounds_;
    // The PC's serial ports and their driver, then the link over them.
    uart::TMachine machine_;
    comlink::TASYNC com_{machine_};
    TLINKCOMMANDS link_;
    TSEQUENCER sequencer_;
    dice::TDISPLAYKEYREADER keyReader_;
    TENTRYRUNNER entryRunner_;
    TINPUTLINE inputLine_;
    TLISTCONTEXT listContext_;
    bool helpOpen_ = false;
    bool done_ = false;
};

}  // namespace tracker
