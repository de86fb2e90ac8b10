/*
 * Lets the user build a group from the combat roster. Add and Remove work straight on the caller's
 * group, and Cancel does not undo them here: the caller has to discard the group when the result
 * is false.
 */
#include "charfiles/ui/groupdialog.h"

#include <cstdint>
#include <memory>

#include "platform/tv/button.h"
#include "platform/tv/scrollbar.h"

namespace charfiles {

namespace {

const tv::TRect GROUPDIALOGBOUNDS(10, 5, 69, 17);
constexpr int BUTTONLEFT = 47;
constexpr int BUTTONRIGHT = 57;

}  // namespace

TGROUPDIALOG::TGROUPDIALOG(std::string title, const tracker::TCOMBATLIST& combat, TGROUPEDIT& group)
    : TDialog(GROUPDIALOGBOUNDS, std::move(title)), combat_(combat), group_(group) {
    // A scroll bar is made before its list because the list takes a pointer to it.
    auto* combatBar = insert(std::make_unique<tv::TScrollBar>(tv::TRect(22, 2, 23, 10)));
    combatList_ = insert(std::make_unique<TCHARBOX>(tv::TRect(2, 2, 22, 10), combatBar, combat));
    auto* groupBar = insert(std::make_unique<tv::TScrollBar>(tv::TRect(44, 2, 45, 10)));
    groupList_ = insert(std::make_unique<TCHARBOX>(tv::TRect(24, 2, 44, 10), groupBar, group.list()));
    struct Button {
        int top;
        const char* title;
        tv::Command command;
        std::uint8_t flags;
    };
    // Buttons are two rows high, so tops of 2, 4, 6 and 8 stack them without a gap, ending at row
    // 10 like the lists.
    for (const Button& b : {Button{2, "~A~dd", tracker::CMGROUPADD, tv::bfDefault},
                            Button{4, "~R~emove", tracker::CMGROUPREMOVE, tv::bfNormal},
                            Button{6, "O~k~", tv::cmOK, tv::bfNormal},
                            Button{8, "Cancel", tv::cmCancel, tv::bfNormal}})
        insert(std::make_unique<tv::TButton>(tv::TRect(BUTTONLEFT, b.top, BUTTONRIGHT, b.top + 2), b.title,
                                             b.command, b.flags));
    combatList_->select();
}

void TGROUPDIALOG::handleEvent(tv::TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what != tv::evCommand) return;
    const tv::Command command = event.message.command;
    if (command == tracker::CMGROUPADD) {
        // An empty list has a range of 0 and no character at focused, so the command then changes
        // nothing.
        if (combatList_->range > 0) group_.ADD(*combat_.at(combatList_->focused));
    } else if (command == tracker::CMGROUPREMOVE) {
        if (groupList_->range > 0) group_.REMOVE(groupList_->focused);
    } else {
        // Other commands stay uncleared for whoever handles them next.
        return;
    }
    groupList_->refresh();
    clearEvent(event);
}

bool RUNGROUPDIALOG(tv::TProgram& app, std::string title, const tracker::TCOMBATLIST& combat, TGROUPEDIT& group) {
    return app.executeDialog(std::make_unique<TGROUPDIALOG>(std::move(title), combat, group), nullptr) == tv::cmOK;
}

}  // namespace charfiles
