/*
 * Looks up a character's stored profile and shows it or lets it be edited. Both commands start
 * with READPROFILE and turn a bad status into an error box before anything else happens. Showing
 * tries the graphic screen first and falls back to the text screen when graphics cannot be
 * started. Editing carries the profile through PROFILEDATA into a dialog record and back again
 * before it is stored.
 */
#include "charfiles/ui/profilecommands.h"

#include <string>

#include "charfiles/profiles.h"
#include "charfiles/profiletext.h"
#include "charfiles/ui/profiledialog.h"
#include "charfiles/ui/profilegraphic.h"
#include "charfiles/ui/textscreen.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/statictext.h"

namespace charfiles {
namespace {

void reportError(tv::TProgram& app, std::string_view text) {
    tv::messageBox(app, tv::centerMark + std::string(text), tv::mfError | tv::mfOKButton);
}

// The graphic screen until a key is pressed; false when graphics could not be started,
// which is then reported and not tried again.
bool showGraphic(tv::TProgram& app, const CHAREXTENDEDTYPE& profile, const tracker::TCHARACTER& character,
                 TPROFILEGRAPHICS& graphics) {
    bgi::TGraphSession session = graphics.system.start(graphics.GRAPHDRIVER, graphics.GRAPHMODE);
    if (session.result == bgi::grOk) {
        // A VGA shows the picture in its 640x350 mode from now on. The AT&T driver keeps
        // its 400-line mode, which is what that preference asks for.
        if (session.driver == bgi::VGA && graphics.system.detect() == bgi::VGA) graphics.GRAPHMODE = bgi::VGAMED;
        // Sets the mode again because the line above may just have changed GRAPHMODE. The outcome
        // goes into session.result, so a failed start and a failed mode change end in the same
        // report below.
        session.result = graphics.system.setMode(session, graphics.GRAPHMODE);
    }
    if (session.result != bgi::grOk) {
        reportError(app, bgi::graphErrorMsg(session.result) + ".");
        // This member is a reference to the application's own flag, so clearing it outlasts the
        // call although SHOWPROFILE takes the struct by value.
        graphics.GRAPHICSAVAILABLE = false;
        return false;
    }
    DRAWGRAPHICPROFILE(*session.graph, profile, character.NAME);
    const std::string failed = graphics.system.show(session);
    if (failed.empty()) app.display().readKey();
    app.redraw();
    // The views are redrawn first, so the box appears over the restored desktop and not over the
    // picture.
    if (!failed.empty()) reportError(app, failed);
    // Also true when show failed: the error has been reported, and SHOWPROFILE then leaves out the
    // text screen.
    return true;
}

}  // namespace

void SHOWPROFILE(tv::TProgram& app, const tracker::TCHARACTER& character, TPROFILEGRAPHICS graphics) {
    const TPROFILELOOKUP lookup = READPROFILE(character);
    switch (lookup.status) {
    case ProfileStatus::noProfile: reportError(app, NOPROFILEMESSAGE); return;
    case ProfileStatus::cannotOpen: reportError(app, CANNOTOPENEXTMESSAGE); return;
    case ProfileStatus::corrupted: reportError(app, CORRUPTEDEXTMESSAGE); return;
    case ProfileStatus::found: break;
    }
    if (graphics.GRAPHICSAVAILABLE && showGraphic(app, lookup.profile, character, graphics)) return;
    SHOWTEXTSCREEN(app, [&](TTEXTSCREEN& screen) { SHOWTEXTPROFILE(screen, lookup.profile, character.NAME); });
}

void EDITPROFILE(tv::TProgram& app, tracker::TCHARACTER& character, CharFile& current) {
    const TPROFILELOOKUP lookup = READPROFILE(character);
    switch (lookup.status) {
    case ProfileStatus::cannotOpen: reportError(app, std::string(CANNOTOPENEXTMESSAGE) + " " + lookup.path); return;
    case ProfileStatus::corrupted: reportError(app, CORRUPTEDEXTMESSAGE); return;
    // A missing profile is no error here, unlike in SHOWPROFILE: the dialog opens on what the
    // lookup holds, and storing can give the character its first profile.
    case ProfileStatus::noProfile: case ProfileStatus::found: break;
    }
    tv::TDataRecord record = toRecord(toProfileData(lookup.profile));
    if (app.executeDialog(makeProfileDialog(character.NAME), &record) == tv::cmCancel) return;
    if (STOREPROFILE(character, fromProfileData(fromRecord(record)), current) == StoreOutcome::cannotOpen)
        reportError(app, CANNOTOPENEXTMESSAGE);
}

}  // namespace charfiles
