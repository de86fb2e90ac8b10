#pragma once
// The Player menu: New Player (repeated until Cancel or an empty name), Select Player
// and Edit Player, Remove Players (repeated until Cancel or an empty list). Passwords
// are typed into masked lines and stay with the player in memory.
#include <memory>
#include <string>

#include "platform/tv/dialog.h"
#include "platform/tv/view.h"
#include "platform/tv/program.h"
#include "remote/state.h"

namespace remote {

// The data of the New Player and Edit Player dialogs.
struct PLAYERTYPE {
    std::string NAME;
    std::string PASSWORD;
};

// "New Player" or "Edit Player": 40 by 13 at desktop column 23, line 5, the focus on
// the name line; the password line shows one '*' for each character.
class TPLAYERDIALOG : public tv::TDialog {
public:
    explicit TPLAYERDIALOG(std::string title);
    // Puts the focus back on the name line, as each run of the dialog starts.
    void focusName();

private:
    tv::TView* name_ = nullptr;  // owned by the dialog
};
// "Select Player" (buttons Ok, Cancel) or "Remove Players" (Remove, Cancel the default):
// 40 by 15 at desktop column 20, line 5, a scroll bar and a list of the players' names.
std::unique_ptr<tv::TDialog> makeSelectDialog();
std::unique_ptr<tv::TDialog> makeRemoveDialog();

class TPLAYERCOMMANDS {
public:
    // All three outlive this object.
    TPLAYERCOMMANDS(tv::TProgram& app, TREMOTESTATE& state, TPLAYERANNOUNCER& announcer)
        : app_(app), state_(state), announcer_(announcer) {}

    void NEWPLAYER();
    // Select Player, then Edit Player on the chosen one.
    void EDIT();
    void EDITPLAYER(int index);
    void REMPLAYER();
    // The chosen index, or -1 when cancelled.
    int SELECTPLAYER();

private:
    // Enables or disables the player commands as the list is empty or not.
    void followList();
    void playersChanged();
    // With Password Protect set, asks for a player's password when it has one; true when
    // the player may be changed.
    bool passwordAccepted(const TPLAYER& player);

    tv::TProgram& app_;
    TREMOTESTATE& state_;
    TPLAYERANNOUNCER& announcer_;
    PLAYERTYPE PLAYERHOLDER;
};

}  // namespace remote
