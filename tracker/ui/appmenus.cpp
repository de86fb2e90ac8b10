/*
 * Builds the menu bar and the status line, and finds the help context that belongs to a command.
 * Each pull-down comes from its own function, and INITMENUBAR joins them in screen order. A key
 * may be bound in both the menu and the status line, so a change to one usually needs the same
 * change in the other. menuHelpContext walks the finished menu tree, so it follows changes to the
 * entries by itself.
 */
#include "tracker/ui/appmenus.h"

#include "platform/tv/commands.h"
#include "platform/tv/keys.h"
#include "platform/tv/menus.h"
#include "tracker/commands.h"
#include "tracker/ui/helpcontexts.h"

namespace tracker {

namespace {

using tv::menuItem;
using tv::menuLine;
using tv::subMenu;

// The first title is the PC character 240 (shown as ≡), its own hot key.
const char* const systemTitle = "~\xF0~";

// The quoted key name is only the text shown; the kb constant is what binds the key, so the two
// must be changed together.
std::vector<tv::TMenuItem> systemMenu() {
    return {
        menuItem("~A~bout...", CMABOUT, tv::kbNoKey, HCABOUT),
        menuItem("~S~tatus...", CMSTATUS, tv::kbShiftF1, HCSTATUS, "Shft-F1"),
        menuLine(),
        menuItem("~F~ile Viewer...", CMFILEVIEWER, tv::kbAltV, HCFILEVIEWER, "Alt-V"),
        menuItem("~N~otepad...", CMNOTEPAD, tv::kbAltN, HCNOTEPAD, "Alt-N"),
        menuItem("~C~alculator...", CMCALCULATOR, tv::kbCtrlC, HCCALCULATOR, "Ctrl-C"),
    };
}

// Quit gives the framework's own cmQuit, while the other entries give the tracker's commands.
std::vector<tv::TMenuItem> fileMenu() {
    return {
        menuItem("~O~pen...", CMOPEN, tv::kbNoKey, HCOPEN),
        menuLine(),
        menuItem("~C~hange Directory...", CMCHDIR, tv::kbNoKey, HCCHDIR),
        menuItem("DOS ~S~hell", CMDOSSHELL, tv::kbNoKey, HCDOSSHELL),
        menuLine(),
        menuItem("~Q~uit", tv::cmQuit, tv::kbAltQ, HCQUIT, "Alt-Q"),
    };
}

// The letter between tildes picks the entry while the menu is open, so it must differ from the
// others in this menu. Extended uses x because Edit has e, and Edit Ext uses t.
std::vector<tv::TMenuItem> charactersMenu() {
    return {
        menuItem("~N~ew...", CMNEWCHAR, tv::kbF5, HCNEWCHAR, "F5"),
        menuItem("~L~oad...", CMLOADCHARS, tv::kbF8, HCLOADCHARS, "F8"),
        menuItem("~E~dit...", CMEDITCHAR, tv::kbF6, HCEDITCHAR, "F6"),
        menuItem("~R~emove...", CMREMOVECHARS, tv::kbF7, HCREMOVECHARS, "F7"),
        menuItem("~D~elete...", CMDELETECHARS, tv::kbNoKey, HCDELETECHARS),
        menuLine(),
        menuItem("~F~lag...", CMFLAG, tv::kbF4, HCFLAG, "F4"),
        menuItem("~U~nflag...", CMUNFLAG, tv::kbNoKey, HCUNFLAG),
        menuLine(),
        menuItem("E~x~tended...", CMEXTENDED, tv::kbAltX, HCEXTENDED, "Alt-X"),
        menuItem("Edi~t~ Ext...", CMEDITEXT, tv::kbNoKey, HCEDITEXT),
        menuLine(),
        menuItem("~C~lear All", CMCLEARALL, tv::kbF9, HCCLEARALL, "F9"),
    };
}

// These entries have no shortcut key, so they pass kbNoKey and leave out the key text.
std::vector<tv::TMenuItem> groupMenu() {
    return {
        menuItem("~S~ave...", CMSAVEGROUP, tv::kbNoKey, HCSAVEGROUP),
        menuItem("~L~oad...", CMLOADGROUP, tv::kbNoKey, HCLOADGROUP),
        menuItem("~E~dit...", CMEDITGROUP, tv::kbNoKey, HCEDITGROUP),
    };
}

std::vector<tv::TMenuItem> linkMenu() {
    return {
        menuItem("~C~onnect...", CMCONNECT, tv::kbNoKey, HCCONNECT),
        menuItem("~D~isconnect...", CMDISCONNECT, tv::kbNoKey, HCDISCONNECT),
        menuLine(),
        menuItem("~G~eneral Chat...", CMGENCHAT, tv::kbNoKey, HCGENCHAT),
        menuItem("~P~rivate Chat...", CMPRIVCHAT, tv::kbNoKey, HCPRIVCHAT),
    };
}

// Clear Alarms is picked by l, since Colors already has c.
std::vector<tv::TMenuItem> optionsMenu() {
    return {
        menuItem("~R~eset", CMRESET, tv::kbF10, HCRESET, "F10"),
        menuLine(),
        menuItem("~C~olors...", CMCOLORS, tv::kbNoKey, HCCOLORS),
        menuItem("~S~ounds...", CMSOUNDS, tv::kbNoKey, HCSOUNDS),
        menuItem("~P~references...", CMPREFS, tv::kbAltP, HCPREFS, "Alt-P"),
        menuLine(),
        menuItem("~A~larms...", CMALARMS, tv::kbAltT, HCALARMS, "Alt-T"),
        menuItem("C~l~ear Alarms...", CMCLEARALARMS, tv::kbNoKey, HCCLEARALARMS),
    };
}

// F1 gives the same cmHelp here as on the status line.
std::vector<tv::TMenuItem> helpMenu() {
    return {
        menuItem("~C~ommands...", tv::cmHelp, tv::kbF1, HCCOMMANDS, "F1"),
        menuItem("~T~ables...", CMTABLES, tv::kbAltR, HCTABLES, "Alt-R"),
    };
}

}  // namespace

std::unique_ptr<tv::TMenuBar> INITMENUBAR(tv::TRect r) {
    // The bottom edge is exclusive, so a screen with rows 0 to 24 gives the bar row 0 alone.
    r.b.y = r.a.y + 1;
    return std::make_unique<tv::TMenuBar>(
        r, tv::makeMenu({
               subMenu(systemTitle, HCSYSTEM, systemMenu()),
               subMenu("~F~ile", HCFILE, fileMenu()),
               subMenu("~C~haracters", HCCHARACTERS, charactersMenu()),
               subMenu("~G~roup", HCGROUP, groupMenu()),
               subMenu("~L~ink", HCLINK, linkMenu()),
               subMenu("~O~ptions", HCOPTIONS, optionsMenu()),
               subMenu("~H~elp", HCHELP, helpMenu()),
           }));
}

std::unique_ptr<tv::TStatusLine> INITSTATUSLINE(tv::TRect r) {
    // With a bottom edge of 25 the line takes row 24, the last one.
    r.a.y = r.b.y - 1;
    // Entries with text are drawn from left to right in this order; those with empty text only
    // bind their key.
    std::vector<tv::TStatusItem> items = {
        {"~F1~ Help", tv::kbF1, tv::cmHelp},
        {"~F2~ Send", tv::kbF2, CMSENDDICE},
        {"~F4~ Flag", tv::kbF4, CMFLAG},
        {"~F5~ New", tv::kbF5, CMNEWCHAR},
        {"~F6~ Edit", tv::kbF6, CMEDITCHAR},
        {"~F7~ Remove", tv::kbF7, CMREMOVECHARS},
        {"~F8~ Load", tv::kbF8, CMLOADCHARS},
        {"~F10~ Reset", tv::kbF10, CMRESET},
        {"", tv::kbCtrlF3, tv::cmClose},
        {"", tv::kbCtrlF5, tv::cmZoom},
        {"", tv::kbAltE, CMENDSPEND},
        {"", tv::kbAltS, CMSTUNDAMAGE},
        {"", tv::kbCtrlS, CMSTUNSEL},
        {"", tv::kbCtrlF, CMFLAGSEL},
        {"", tv::kbCtrlD, CMPROFILESEL},
    };
    // One definition spans the whole range of help contexts, so the same items stay in place
    // whichever view has the focus.
    return std::make_unique<tv::TStatusLine>(r, std::vector<tv::TStatusDef>{{0, 0xFFFF, std::move(items)}});
}

// Searches depth first in menu order and returns the first match. For CMCOLORS it goes through the
// menus from the system menu to Link without a match, then finds the entry under Options and
// returns HCCOLORS.
std::uint16_t menuHelpContext(const tv::TMenu& menu, tv::Command command) {
    for (const tv::TMenuItem& item : menu.items) {
        if (item.isSubMenu()) {
            // hcNoContext from a submenu means not found there, so the search goes on with the
            // next entry. The submenu's own title context is never returned.
            if (const std::uint16_t inside = menuHelpContext(*item.subMenu, command); inside != tv::hcNoContext)
                return inside;
        } else if (!item.isLine() && item.command == command) {
            return item.helpCtx;
        }
    }
    return tv::hcNoContext;
}

}  // namespace tracker
