#pragma once
// The Player menu: New Player (repeated until Cancel or an empty name), Select Player
// and Edit Player, Remove Players (repeated until Cancel or an empty list). Passwords
// are typed into masked lines and stay with the player in memory.
#include <memory>
#include <string>

#include "platform/tv/dialog.h"
#include "platform/tv/view.h"
#include "platform/tv/program.h"
#include "remote/core.h"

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
    // Both outlive this object. The core changes the list (and tells the tracker);
    // this asks for the names and passwords.
    TPLAYERCOMMANDS(tv::TProgram& app, TREMOTECORE& core) : app_(app), core_(core), state_(core.STATE) {}

    void NEWPLAYER();
    // Select Player, then Edit Player on the chosen one.
    void EDIT();
    void EDITPLAYER(int index);
    void REMPLAYER();
    // The chosen index, or -1 when cancelled.
    int SELECTPLAYER();

private:
    // With Password Protect set, asks for a player's password when it has one; true when
    // the player may be changed.
    bool passwordAccepted(const TPLAYER& player);

    tv::TProgram& app_;
    TREMOTECORE& core_;
    TREMOTESTATE& state_;
    PLAYERTYPE PLAYERHOLDER;
};

}  // namespace remote
