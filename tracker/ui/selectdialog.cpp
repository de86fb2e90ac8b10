/*
 * Builds a modal list of names and turns its outcome into an index; the names go in and the
 * selection comes back through one data record.
 */
#include "tracker/ui/selectdialog.h"

#include "platform/tv/dialogparts.h"
#include "platform/tv/listbox.h"
#include "platform/tv/scrollbar.h"

namespace tracker {

std::unique_ptr<tv::TDialog> makeSelectDialog(std::string title) {
    auto dialog = tv::makeCentredDialog(tv::TRect(20, 5, 60, 20), std::move(title));
    tv::insertOkCancel(*dialog, tv::TRect(28, 7, 38, 9), tv::TRect(28, 10, 38, 12));
    auto* bar = dialog->insert(std::make_unique<tv::TScrollBar>(tv::TRect(25, 3, 26, 14)));
    // The bar is created first because the list box takes it; select() then moves the focus to the
    // list.
    dialog->insert(std::make_unique<tv::TListBox>(tv::TRect(3, 3, 25, 14), 1, bar))->select();
    return dialog;
}

int SELECTFROM(tv::TProgram& app, std::string title, std::vector<std::string> names) {
    tv::TListBoxData list;
    list.items = std::move(names);
    tv::TDataRecord record{std::move(list)};
    if (app.executeDialog(makeSelectDialog(std::move(title)), &record) == tv::cmCancel) return -1;
    std::size_t pos = 0;
    const auto& chosen = tv::readField<tv::TListBoxData>(record, pos);
    // Without names the dialog may still end in something other than cancel, and the selection
    // would then name no item.
    return chosen.items.empty() ? -1 : chosen.selection;
}

}  // namespace tracker
