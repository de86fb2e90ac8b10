/*
 * Runs three modal dialogs that list a roster and apply a command to the focused character. One
 * dialog class serves them all; the make functions supply the title, the roster, the button and a
 * callback into TROSTERCOMMANDS. A press of the button arrives in handleEvent as a command, which
 * calls the callback with the list index and then refreshes the list. Loading and removing have a
 * closing step once the dialog has ended, deleting has none.
 */
#include "charfiles/ui/rosterdialogs.h"

#include "platform/tv/button.h"

namespace charfiles {

namespace {

const tv::TRect ROSTERDIALOGBOUNDS(20, 5, 60, 17);
constexpr int BUTTONLEFT = 25;
constexpr int NARROWBUTTONRIGHT = 35;  // Load and Delete
constexpr int WIDEBUTTONRIGHT = 37;    // Remove

}  // namespace

// The provider is attached in the body because names_ is constructed only after the TListBox base.
TCHARBOX::TCHARBOX(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, const TCHARACTERS& roster)
    : TListBox(bounds, 1, vScrollBar), names_(roster) {
    newList(&names_);
}

TROSTERDIALOG::TROSTERDIALOG(std::string title, const TCHARACTERS& roster, const Button& button, Action action)
    : TDialog(ROSTERDIALOGBOUNDS, std::move(title)), command_(button.command), action_(std::move(action)) {
    // The scroll bar comes first because the list box takes a pointer to it.
    auto* bar = insert(std::make_unique<tv::TScrollBar>(tv::TRect(22, 2, 23, 10)));
    list_ = insert(std::make_unique<TCHARBOX>(tv::TRect(2, 2, 22, 10), bar, roster));
    insert(std::make_unique<tv::TButton>(tv::TRect(BUTTONLEFT, 2, button.right, 4), button.title, button.command,
                                         button.isDefault ? tv::bfDefault : tv::bfNormal));
    insert(std::make_unique<tv::TButton>(tv::TRect(BUTTONLEFT, 5, button.right, 7), "Cancel", tv::cmCancel,
                                         tv::bfNormal));
    list_->select();
}

void TROSTERDIALOG::handleEvent(tv::TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what != tv::evCommand || event.message.command != command_) return;
    // With an empty roster there is no valid index, so the action is skipped, but the command
    // still counts as handled and is cleared below.
    if (list_->range > 0) {
        action_(list_->focused);
        // The action may have changed the roster, so the list must take up the new count and names
        // before it is used again.
        list_->refresh();
    }
    clearEvent(event);
}

// The callback holds roster by reference, so roster must outlive the dialog; the same goes for the
// other two.
std::unique_ptr<TROSTERDIALOG> makeLoadDialog(const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster) {
    return std::make_unique<TROSTERDIALOG>(
        "Load Characters", state.FILEROSTER,
        TROSTERDIALOG::Button{"~L~oad", tracker::CMLOADBUTTON, true, NARROWBUTTONRIGHT},
        [&roster](int index) { roster.LOADCHARACTER(index); });
}

// Delete is not the default button, unlike Load and Remove, so Enter does not trigger it by
// default.
std::unique_ptr<TROSTERDIALOG> makeDeleteDialog(const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster) {
    return std::make_unique<TROSTERDIALOG>(
        "Delete Characters", state.FILEROSTER,
        TROSTERDIALOG::Button{"~D~elete", tracker::CMDELETEBUTTON, false, NARROWBUTTONRIGHT},
        [&roster](int index) { roster.DELETECHARACTER(index); });
}

// This one lists COMBATROSTER, so the index counts in that roster and not in FILEROSTER.
std::unique_ptr<TROSTERDIALOG> makeRemoveDialog(const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster) {
    return std::make_unique<TROSTERDIALOG>(
        "Remove Characters", state.COMBATROSTER,
        TROSTERDIALOG::Button{"~R~emove", tracker::CMREMOVEBUTTON, true, WIDEBUTTONRIGHT},
        [&roster](int index) { roster.REMOVECHARACTER(index); });
}

void LOADCHARACTERS(tv::TProgram& app, const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster) {
    app.executeDialog(makeLoadDialog(state, roster), nullptr);
    // Runs however the dialog was closed, Cancel included, since loads take effect while it is
    // open.
    roster.LOADDONE();
}

void DELETECHARACTERS(tv::TProgram& app, const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster) {
    app.executeDialog(makeDeleteDialog(state, roster), nullptr);
}

void REMOVECHARACTERS(tv::TProgram& app, const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster) {
    app.executeDialog(makeRemoveDialog(state, roster), nullptr);
    roster.REMOVEDONE();
}

}  // namespace charfiles
