/*
 * Builds the two views through which keys and mouse clicks become commands; acting on those
 * commands is left to the application. Several keys are bound in both tables, F5 to CMNEWPLAYER
 * for example, so a changed binding has to be changed in both. Each function cuts its own copy of
 * the screen rectangle down to one row and hands the new view to the caller.
 */
#include "remote/ui/appmenus.h"

#include "platform/tv/commands.h"
#include "platform/tv/keys.h"
#include "platform/tv/menus.h"
#include "remote/commands.h"

namespace remote {

using tv::menuItem;
using tv::menuLine;
using tv::subMenu;

// The key text at the end of an item is only displayed; the key code before it does the binding,
// so the two must be changed together.
std::unique_ptr<tv::TMenuBar> INITMENUBAR(tv::TRect r) {
    r.b.y = r.a.y + 1;
    return std::make_unique<tv::TMenuBar>(
        r, tv::makeMenu({
               // The first title is the PC character 240 (shown as ≡), its own hot key.
               subMenu("~\xF0~", HCSYSTEM,
                       {menuItem("~A~bout...", CMABOUT, tv::kbNoKey, HCSABOUT), menuLine(),
                        menuItem("~C~alculator...", CMCALCULATOR, tv::kbNoKey, HCCALCULATOR)}),
               subMenu("~F~ile", HCFILE, {menuItem("~Q~uit", tv::cmQuit, tv::kbAltQ, HCFEXIT, "Alt-Q")}),
               subMenu("~P~layer", HCPLAYERS,
                       {menuItem("~N~ew...", CMNEWPLAYER, tv::kbF5, HCPNEW, "F5"),
                        menuItem("~E~dit...", CMEDITPLAYER, tv::kbF6, HCNOCONTEXT, "F6"),
                        menuItem("~D~elete...", CMREMPLAYER, tv::kbNoKey, HCPDELETE)}),
               subMenu("~L~ink", HCLINK,
                       {menuItem("~C~onnect...", CMCONNECT, tv::kbNoKey, HCLCONNECT),
                        menuItem("~D~isconnect...", CMDISCONNECT, tv::kbNoKey, HCNOCONTEXT)}),
               subMenu("~O~ptions", HCOPTIONS,
                       {menuItem("~R~eset", CMRESET, tv::kbF10, HCORESET, "F10"),
                        menuItem("~P~references...", CMPREFERENCES, tv::kbAltP, HCOSOUNDS, "Alt-P"), menuLine(),
                        menuItem("~C~olors...", CMCOLORS, tv::kbAltC, HCOCOLORS, "Alt-C")}),
               subMenu("~H~elp", HCHINDX, {menuItem("~C~ommands...", tv::cmHelp, tv::kbF1, HCHCOMMANDS, "F1")}),
           }));
}

std::unique_ptr<tv::TStatusLine> INITSTATUSLINE(tv::TRect r) {
    // The b corner lies just outside: on 25 rows b.y is 25 and the line takes row 24.
    r.a.y = r.b.y - 1;
    std::vector<tv::TStatusItem> items = {
        {"~F1~ Help", tv::kbF1, tv::cmHelp},
        {"~F3~ Send Dice", tv::kbF3, CMSENDDICE},
        {"~F5~ New", tv::kbF5, CMNEWPLAYER},
        {"~F6~ Edit", tv::kbF6, CMEDITPLAYER},
        {"~F9~ Clear", tv::kbF9, CMCLEARMESS},
        {"~F10~ Reset", tv::kbF10, CMRESET},
        {"~Alt-Q~ Quit", tv::kbAltQ, tv::cmQuit},
        {"", tv::kbCtrlF3, tv::cmClose},
        // Alt+P is also the Player menu's letter, which the menu bar would take first;
        // bound here it does what the Preferences entry's key text says.
        {"", tv::kbAltP, CMPREFERENCES},
    };
    // One definition spans the help contexts 0 to 0xFFFF, so the same items stay up whichever view
    // is focused.
    return std::make_unique<tv::TStatusLine>(r, std::vector<tv::TStatusDef>{{0, 0xFFFF, std::move(items)}});
}

}  // namespace remote
