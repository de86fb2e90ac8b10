#pragma once
// The Load, Delete and Remove Characters dialogs: a roster listed by name beside a
// button that acts on the focused character. The dialogs stay open after each action,
// until Cancel or Esc; the list follows the roster after every change.
#include <functional>
#include <memory>
#include <string>

#include "charfiles/rostercommands.h"
#include "platform/tv/dialog.h"
#include "platform/tv/listbox.h"
#include "platform/tv/program.h"
#include "platform/tv/scrollbar.h"
#include "tracker/rosters.h"
#include "tracker/state.h"

namespace charfiles {

using TCHARACTERS = objects::TSortedCollectionOf<tracker::TCHARACTER>;

// TCHARBOX: a one-column list box showing a roster's characters by name, in the
// roster's order. The roster is the caller's and must outlive the box.
class TCHARBOX : public tv::TListBox {
public:
    TCHARBOX(const tv::TRect& bounds, tv::TScrollBar* vScrollBar, const TCHARACTERS& roster);

private:
    class Names : public tv::TListProvider {
    public:
        explicit Names(const TCHARACTERS& roster) : roster_(roster) {}
        int itemCount() const override { return roster_.getCount(); }
        std::string itemText(int index) const override { return roster_.at(index)->NAME; }

    private:
        const TCHARACTERS& roster_;
    };
    Names names_;
};

// A dialog listing a roster with one action button. The action gets the focused
// roster index (only while the list is not empty); the list is refreshed after it.
class TROSTERDIALOG : public tv::TDialog {
public:
    using Action = std::function<void(int index)>;
    struct Button {
        std::string title;
        tracker::Command command;
        bool isDefault;
        int right;  // the buttons' right edge: their widths differ between the dialogs
    };

    TROSTERDIALOG(std::string title, const TCHARACTERS& roster, const Button& button, Action action);
    void handleEvent(tv::TEvent& event) override;

private:
    TCHARBOX* list_;
    tracker::Command command_;
    Action action_;
};

std::unique_ptr<TROSTERDIALOG> makeLoadDialog(const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster);
std::unique_ptr<TROSTERDIALOG> makeDeleteDialog(const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster);
std::unique_ptr<TROSTERDIALOG> makeRemoveDialog(const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster);

// The commands: each runs its dialog modally on app, then does its closing work.
void LOADCHARACTERS(tv::TProgram& app, const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster);
void DELETECHARACTERS(tv::TProgram& app, const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster);
void REMOVECHARACTERS(tv::TProgram& app, const tracker::TTRACKERSTATE& state, TROSTERCOMMANDS& roster);

}  // namespace charfiles
