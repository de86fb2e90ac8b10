/*
 * Runs the Player menu's dialogs and hands what the user enters to the core, which alone changes
 * the list. Editing and removing share one path: a player is picked by position in a list box, the
 * password check decides, and then the core is called with that same position. List boxes show
 * names copied from the list in its order, so a box index is a player index only until the list
 * changes. Dialog data travels as records whose fields follow the order in which the input lines
 * were inserted.
 */
#include "remote/ui/playerdialogs.h"

#include <vector>

#include "platform/tv/button.h"
#include "platform/tv/inputline.h"
#include "platform/tv/label.h"
#include "platform/tv/listbox.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/scrollbar.h"
#include "remote/commands.h"

namespace remote {

namespace {

constexpr std::uint8_t passwordMask = '*';
const tv::TRect listBounds(3, 3, 25, 14);
const tv::TRect barBounds(25, 3, 26, 14);

const char* const wrongPasswordText = "\x03Wrong password.";

// Character 3 in front centres the message, as in the other boxes.
void refused(tv::TProgram& app, TNOTICE notice) {
    tv::messageBox(app, "\x03" + std::string(NOTICETEXT(notice)), tv::mfError | tv::mfOKButton);
}

// The dialog owns the line and its label; the returned pointer is valid only as long as the
// dialog. The one length limit serves names and passwords alike, since PLAYERNAMEMAX and
// PASSWORDMAX are both 15.
tv::TInputLine* insertField(tv::TDialog& d, const tv::TRect& bounds, const tv::TRect& labelBounds,
                            const char* caption, std::uint8_t mask) {
    auto* line = d.insert(std::make_unique<tv::TInputLine>(bounds, static_cast<int>(PLAYERNAMEMAX)));
    line->maskChar = mask;
    d.insert(std::make_unique<tv::TLabel>(labelBounds, caption, line));
    return line;
}

// The list dialogs' common part: the two buttons and the scroll bar (which takes the
// keys before the focused view).
std::unique_ptr<tv::TDialog> makeListDialog(std::string title, const char* okTitle, bool okIsDefault) {
    auto d = std::make_unique<tv::TDialog>(tv::TRect(20, 5, 60, 20), std::move(title));
    d->insert(std::make_unique<tv::TButton>(tv::TRect(28, 7, 38, 9), okTitle, tv::cmOK,
                                            okIsDefault ? tv::bfDefault : tv::bfNormal));
    d->insert(std::make_unique<tv::TButton>(tv::TRect(28, 10, 38, 12), "Cancel", tv::cmCancel,
                                            okIsDefault ? tv::bfNormal : tv::bfDefault))
        ->helpCtx = HCCANCELBTN;
    // The bar goes in here, before any list box, because insertPlayerBox looks it up in the dialog
    // to connect the two.
    auto* bar = d->insert(std::make_unique<tv::TScrollBar>(barBounds));
    bar->options |= tv::ofPreProcess;
    return d;
}

// Finds the bar by its type, so a list dialog must hold just one scroll bar; with none the result
// is null.
tv::TScrollBar* listBar(tv::TDialog& d) {
    return static_cast<tv::TScrollBar*>(d.firstThat([](tv::TView* v) { return dynamic_cast<tv::TScrollBar*>(v); }));
}

// TPLAYERBOX: the players' names in list order, one column.
tv::TListBox* insertPlayerBox(tv::TDialog& d, const TPLAYERLIST& players, int focus) {
    // The box goes in after the buttons and takes the focus at the end, so the keyboard starts in
    // the names.
    auto* box = d.insert(std::make_unique<tv::TListBox>(listBounds, 1, listBar(d)));
    std::vector<std::string> names;
    players.forEach([&](const TPLAYER& p) { names.push_back(p.NAME); });
    box->newList(std::move(names));
    box->focusItemNum(focus);
    box->select();
    return box;
}

std::unique_ptr<tv::TDialog> makePasswordDialog() {
    auto d = std::make_unique<tv::TDialog>(tv::TRect(0, 0, 40, 8), "Password");
    d->options |= tv::ofCentered;
    auto* line = insertField(*d, tv::TRect(13, 2, 30, 3), tv::TRect(2, 2, 12, 3), "~P~assword:", passwordMask);
    d->insert(std::make_unique<tv::TButton>(tv::TRect(15, 5, 25, 7), "~O~k", tv::cmOK, tv::bfDefault));
    d->insert(std::make_unique<tv::TButton>(tv::TRect(28, 5, 38, 7), "Cancel", tv::cmCancel, tv::bfNormal));
    line->select();
    return d;
}

}  // namespace

// The name line must be inserted before the password line: NEWPLAYER and EDITPLAYER fill and read
// the record as name, then password. The buttons take no part in the data.
TPLAYERDIALOG::TPLAYERDIALOG(std::string title) : tv::TDialog(tv::TRect(23, 5, 63, 18), std::move(title)) {
    insert(std::make_unique<tv::TButton>(tv::TRect(15, 10, 25, 12), "~O~k", tv::cmOK, tv::bfDefault));
    insert(std::make_unique<tv::TButton>(tv::TRect(28, 10, 38, 12), "Cancel", tv::cmCancel, tv::bfNormal))->helpCtx =
        HCCANCELBTN;
    helpCtx = HCPNEW;
    name_ = insertField(*this, tv::TRect(9, 2, 26, 3), tv::TRect(2, 2, 8, 3), "Name:", 0);
    insertField(*this, tv::TRect(9, 5, 26, 6), tv::TRect(2, 4, 12, 5), "Password:", passwordMask);
    focusName();
}

void TPLAYERDIALOG::focusName() { name_->select(); }

std::unique_ptr<tv::TDialog> makeSelectDialog() { return makeListDialog("Select Player", "~O~k", true); }

std::unique_ptr<tv::TDialog> makeRemoveDialog() {
    auto d = makeListDialog("Remove Players", "~R~emove", false);
    d->helpCtx = HCPDELETE;
    return d;
}

// One dialog object serves every round. After a player is accepted, or refused because the list is
// full, it opens again; Cancel or an empty name leaves the loop.
void TPLAYERCOMMANDS::NEWPLAYER() {
    PLAYERHOLDER = {};
    auto dialog = app_.validView(std::make_unique<TPLAYERDIALOG>("New Player"));
    if (!dialog) return;
    for (;;) {
        // Loaded from the emptied holder each time, so the dialog always opens empty.
        dialog->setDataRecord({PLAYERHOLDER.NAME, PLAYERHOLDER.PASSWORD});
        dialog->focusName();
        if (app_.deskTop->execView(*dialog) == tv::cmCancel) break;
        const tv::TDataRecord data = dialog->getDataRecord();
        std::size_t pos = 0;
        // Braces make the two reads run left to right, each moving pos past its field. As
        // arguments in parentheses their order would not be fixed, and name and password could
        // change places.
        const PLAYERTYPE entered{tv::readField<std::string>(data, pos), tv::readField<std::string>(data, pos)};
        const TPLAYERRESULT result = core_.addPlayer(entered.NAME, entered.PASSWORD);
        if (result == TPLAYERRESULT::EMPTYNAME) break;
        if (result == TPLAYERRESULT::LISTFULL) refused(app_, TNOTICE::PLAYERLISTFULL);
    }
}

int TPLAYERCOMMANDS::SELECTPLAYER() {
    auto dialog = app_.validView(makeSelectDialog());
    if (!dialog) return -1;
    tv::TListBox* box = insertPlayerBox(*dialog, state_.PLAYERS, 0);
    if (app_.deskTop->execView(*dialog) == tv::cmCancel) return -1;
    // Ok on an empty list also ends here, with an index that names no player, so callers must look
    // the index up before using it.
    return box->focused;
}

void TPLAYERCOMMANDS::EDIT() {
    const int index = SELECTPLAYER();
    if (index < 0 || !state_.PLAYERS.find(index)) return;
    state_.SPLAYER = static_cast<std::int16_t>(index);
    EDITPLAYER(index);
}

// The password is asked before the dialog opens, because the record loaded into it holds the
// player's present name and password. A taken name brings a message and ends the command; the
// dialog does not come back.
void TPLAYERCOMMANDS::EDITPLAYER(int index) {
    const TPLAYER* player = state_.PLAYERS.find(index);
    if (!player || !passwordAccepted(*player)) return;
    PLAYERHOLDER = {player->NAME, player->PASSWORD};
    tv::TDataRecord data{PLAYERHOLDER.NAME, PLAYERHOLDER.PASSWORD};
    auto dialog = std::make_unique<TPLAYERDIALOG>("Edit Player");
    dialog->helpCtx = HCPLAYERS;
    if (app_.executeDialog(std::move(dialog), &data) == tv::cmCancel) return;
    std::size_t pos = 0;
    const PLAYERTYPE edited{tv::readField<std::string>(data, pos), tv::readField<std::string>(data, pos)};
    if (core_.editPlayer(index, edited.NAME, edited.PASSWORD) == TPLAYERRESULT::NAMETAKEN)
        refused(app_, TNOTICE::PLAYERNAMETAKEN);
}

// The dialog stays the same for all rounds, but its list box is built anew each time, since the
// old one still shows the names from before the removal. A refused password leaves INDEX alone, so
// the next round focuses the same player.
void TPLAYERCOMMANDS::REMPLAYER() {
    std::uint16_t INDEX = 0;
    auto dialog = app_.validView(makeRemoveDialog());
    if (!dialog) return;
    tv::Command ended = tv::cmCancel;
    do {
        const int count = state_.PLAYERS.getCount();
        // After the last row is removed the focus moves up one: with three players and INDEX 2
        // removed, count is 2 and row 1 gets the focus.
        tv::TListBox* box = insertPlayerBox(*dialog, state_.PLAYERS, INDEX == count ? INDEX - 1 : INDEX);
        ended = app_.deskTop->execView(*dialog);
        // The range test keeps at() from being called with an index into an empty list.
        if (ended != tv::cmCancel && box->range > 0) {
            INDEX = static_cast<std::uint16_t>(box->focused);
            if (passwordAccepted(*state_.PLAYERS.at(INDEX))) core_.removePlayer(INDEX);
        }
        // Without this the boxes of earlier rounds would pile up in the dialog under the new one.
        dialog->destroy(box);
    } while (ended != tv::cmCancel && state_.PLAYERS.getCount() > 0);
}

// The question is skipped when the setting is off or the player has no password. Otherwise the
// entry must match exactly, upper and lower case included; Cancel refuses without a message, a
// wrong entry with one.
bool TPLAYERCOMMANDS::passwordAccepted(const TPLAYER& player) {
    if (!state_.flag(SYSPASSWORDPROTECT) || player.PASSWORD.empty()) return true;
    tv::TDataRecord data{std::string()};
    if (app_.executeDialog(makePasswordDialog(), &data) == tv::cmCancel) return false;
    std::size_t pos = 0;
    if (tv::readField<std::string>(data, pos) == player.PASSWORD) return true;
    tv::messageBox(app_, wrongPasswordText, tv::mfError | tv::mfOKButton);
    return false;
}

}  // namespace remote
