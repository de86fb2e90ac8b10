#include "tracker/ui/testapp.h"

#include <algorithm>
#include <utility>

#include "charfiles/alarms.h"
#include "charfiles/ui/alarmsdialog.h"
#include "charfiles/ui/colorsdialog.h"
#include "charfiles/ui/groupcommands.h"
#include "charfiles/ui/prefsdialog.h"
#include "charfiles/ui/soundsdialog.h"
#include "common/ui/apppalette.h"
#include "common/ui/help.h"
#include "platform/dos/memory.h"
#include "platform/dos/names.h"
#include "platform/dos/paths.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/scopedvalue.h"
#include "tracker/commands.h"
#include "tracker/rosters.h"
#include "tracker/ui/about.h"
#include "tracker/ui/appmenus.h"
#include "tracker/ui/checkhitdialog.h"
#include "tracker/ui/helpcontexts.h"

namespace tracker {

namespace {

constexpr std::size_t paragraphBytes = 16;
const char* const helpFileName = "VORN2HLP.HLP";

std::size_t freeParagraphs() { return dos::freeMemoryBytes() / paragraphBytes; }

}  // namespace

std::size_t EDITORPOOLBYTES(std::size_t freeParagraphs) {
    return freeParagraphs > HEAPSIZE ? (freeParagraphs - HEAPSIZE) * paragraphBytes : 0;
}

TTESTAPP::TTESTAPP(tv::TDisplay& display, TTRACKERSERVICES services)
    : TTRACKERDISPLAY(display),
      tv::TProgram(filtered, tv::TProgInit{INITSTATUSLINE, INITMENUBAR, {}}),
      services_(std::move(services)),
      editorPool_(EDITORPOOLBYTES(freeParagraphs())),
      stepSounds_(services_.speaker),
      machine_(services_.comLines ? services_.comLines : uart::linesFromEnvironment()),
      link_({*this, STATE, broadcaster_, tools_.editorServices(), com_, services_.clock, services_.handshakePause}),
      sequencer_(STATE, broadcaster_, stepSounds_, link_),
      keyReader_(filtered),
      entryRunner_({STATE, sequencer_, *this, services_.dice, keyReader_}),
      inputLine_(STATE.REP, STATE.REPOLD, broadcaster_, entryRunner_),
      listContext_{STATE, sequencer_, broadcaster_, *this} {
    // The editors' dialog function is set by the desk tools (tools_); the dice generator
    // was seeded by its owner.
    // A byte from the remote wakes the loop at once, not at the next clock second.
    machine_.setReceiveHook([this] { filtered.wake(); });
    setPalette(common::GETPALETTE(tv::AppPalette::color));
    const int w = size.x;
    CLOCK = insert(std::make_unique<tv::TClockView>(tv::TRect(w - 9, 0, w, 1), services_.clock));
    HEAP = insert(std::make_unique<tv::THeapView>(tv::TRect(w - 21, 0, w - 12, 1)));

    charfiles::CLEARALARMS(STATE.ALARMS);

    const auto loaded = settings_.load(services_.settingsDir, getPalette().bytes(), STATE);
    // Without colours the stored palette (colours chosen on a colour screen) is left in
    // its file, and a new file holds the colour palette all the same.
    if (!display.showsColours())
        setPalette(common::GETPALETTE(tv::AppPalette::blackWhite));
    else if (loaded.palette)
        setPalette(tv::TPalette(*loaded.palette));
    settingsWarning_ = loaded.warning;

    registerTrackerTypes(streamRegistry_);

    // The drivers and fonts are part of the program; there is nothing to register.
    graphicsOutput_ = bgi::outputFromEnvironment();
    if (!graphicsOutput_ && display.showsImages())
        graphicsOutput_ = std::make_unique<bgi::TSixelOutput>(
            [this](std::string_view sixel) { this->display().showImage(sixel); },
            [this] {
                const tv::TPoint pixels = this->display().pixelSize();
                return std::pair{pixels.x, pixels.y};
            });
    graphics_ = std::make_unique<bgi::TGraphicsSystem>(graphicsOutput_.get());
    BGIPATH = dos::expandPath(dos::currentDirectory());
    if (STATE.PREFFLAGS & charfiles::PREFATTMODEVIDEO) {
        GRAPHDRIVER = bgi::ATT400;
        GRAPHMODE = bgi::ATT400HI;
        STATE.GRAPHICSAVAILABLE = true;
    } else {
        STATE.GRAPHICSAVAILABLE = graphics_->detect() != bgi::grNotDetected;
    }

    DICEWININIT();
    INWININIT();
    SEGWININIT();
    STATUSWININIT();
    PWINDOWINIT();
    HOLDWININIT();
    ALLWININIT();
    ACTWININIT();

    disableCommands(tv::TCommandSet(COMBATCOMMANDS));
    disableCommands(tv::TCommandSet(FILECOMMANDS));
    disableCommands(tv::TCommandSet(LINKCOMMANDS));
}

// The desktop's windows hold on to members of this object (the editors' pool and
// services, the histories, the state): they go while everything they use still exists.
TTESTAPP::~TTESTAPP() { destroyDeskTop(); }

void TTESTAPP::run() {
    redraw();
    ABOUT();
    showSettingsWarning();
    execute();
}

void TTESTAPP::DONE() {
    if (done_) return;
    done_ = true;
    settings_.close();
    characters_.close();
    BGIPATH.clear();
    const std::string here = dos::currentDirectory();
    const std::string notepad = dos::joinPath(here, NOTEPADFILE);
    if ((STATE.PREFFLAGS & charfiles::PREFCLEARNOTEPAD) && dos::fileExists(notepad)) {
        [[maybe_unused]] const auto ignored = dos::deleteFile(notepad);
    }
    link_.closeAtExit();
    link_.deleteTranscripts();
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
    // While the command runs, F1 in its dialogs and messages opens its menu entry's topic.
    const tv::TScopedValue<std::uint16_t> context(
        helpCtx, menuBar ? menuHelpContext(*menuBar->menu, command) : std::uint16_t{tv::hcNoContext});
    switch (command) {
    case CMABOUT: ABOUT(); return true;
    case CMRESET: reset(); return true;
    case CMPREFS: charfiles::PREFERENCES(*this, STATE, settings_); return true;
    case CMSOUNDS: charfiles::SOUNDS(*this, STATE, settings_); return true;
    case CMCOLORS: charfiles::COLORS(*this, settings_); return true;
    case CMALARMS: charfiles::SETALARMS(*this, STATE); return true;
    case CMCLEARALARMS: charfiles::ASKCLEARALARMS(*this, STATE); return true;
    case CMNEWCHAR: case CMCLEARALL: case CMLOADCHARS: case CMEDITCHAR: case CMDELETECHARS:
    case CMREMOVECHARS: case CMFLAG: case CMUNFLAG: case CMOPEN: case CMFILEVIEWER:
    case CMDOSSHELL: case CMSTATUS:
        return characters_.dispatch(command);
    case CMEXTENDED: characters_.showProfile(profileGraphics()); return true;
    case CMEDITEXT: characters_.editProfile(); return true;
    case CMNOTEPAD: case CMCALCULATOR: case CMCHDIR: return tools_.dispatch(command);
    case CMSAVEGROUP: charfiles::SAVEGROUP(*this, histories_, groups_); return true;
    case CMLOADGROUP: charfiles::LOADGROUP(*this, histories_, groups_); return true;
    case CMEDITGROUP: charfiles::EDITGROUP(*this, histories_, groups_); return true;
    case CMCONNECT: case CMDISCONNECT: case CMSENDDICE: case CMGENCHAT: case CMPRIVCHAT:
    case CMRECEIVEDICE: case CMPLAYERLEFT: case CMPLAYERJOINED: case CMREMDISCONNECT:
        return link_.dispatch(command);
    default:
        return false;
    }
}

void TTESTAPP::reset() {
    broadcaster_.broadcast(CMSEGRESET);
    broadcaster_.broadcast(CMCLEARHOLDS);
}

void TTESTAPP::getEvent(tv::TEvent& event) {
    tv::TProgram::getEvent(event);
    if (event.what == tv::evKeyDown) {
        link_.relayKey(event.keyDown.keyCode);
    } else if (event.what == tv::evNothing && !modalViewRunning()) {
        // Bytes that come while a dialog or a menu runs wait in the receive ring: given
        // to the dialog, a message's code would be lost and its payload read as codes.
        link_.poll(event);
    }
    if (event.what == tv::evCommand && event.message.command == tv::cmHelp) showHelp(event);
}

void TTESTAPP::showHelp(tv::TEvent& event) {
    common::SHOWHELP(*this, helpOpen_, common::CALCHELPNAME(services_.programDir, helpFileName), getHelpCtx(), event);
}

void TTESTAPP::idle() {
    tv::TProgram::idle();
    CLOCK->update();
    HEAP->update();
    checkAlarms();
}

void TTESTAPP::checkAlarms() {
    charfiles::SHOWDUEALARMS(*this, STATE, services_.clock, services_.speaker);
}

int TTESTAPP::nextTimeoutMs() {
    // The loop polls the link once per pass; while more bytes wait it does not sleep.
    if (!modalViewRunning() && link_.bytesWaiting()) return 0;
    const int clockTick = tv::TProgram::nextTimeoutMs();
    const auto alarm = charfiles::alarmWakeupMs(STATE.ALARMS, services_.clock);
    return alarm ? std::min(clockTick, *alarm) : clockTick;
}

void TTESTAPP::ABOUT() { executeDialog(makeAboutBox(), nullptr); }

void TTESTAPP::showSettingsWarning() {
    if (settingsWarning_.empty()) return;
    tv::messageBox(*this, settingsWarning_, tv::mfError | tv::mfOKButton);
    settingsWarning_.clear();
}

void TTESTAPP::flagCharacter(int c) {
    const tv::TScopedValue<std::uint16_t> context(helpCtx, std::uint16_t{HCFLAG});
    characters_.flagCharacter(c);
}
void TTESTAPP::showProfile(int c) { characters_.showProfile(c, profileGraphics()); }

charfiles::TPROFILEGRAPHICS TTESTAPP::profileGraphics() {
    return {GRAPHDRIVER, GRAPHMODE, STATE.GRAPHICSAVAILABLE, *graphics_};
}

void TTESTAPP::checkHit(int c) {
    const tv::TScopedValue<std::uint16_t> context(helpCtx, std::uint16_t{HCCHECKHIT});
    CHECKHIT(*this, STATE, c, services_.dice);
}

}  // namespace tracker
