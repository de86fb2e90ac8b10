/*
 * Assembles dialogs from common parts; the insert helpers create the controls and labels and hand
 * them to the dialog, which owns them from then on, and the order of the calls sets the Tab order
 * of the controls.
 */
#include "platform/tv/dialogparts.h"

#include "platform/tv/button.h"
#include "platform/tv/cluster.h"
#include "platform/tv/label.h"

namespace tv {

std::unique_ptr<TDialog> makeCentredDialog(const TRect& bounds, std::string title) {
    auto d = std::make_unique<TDialog>(bounds, std::move(title));
    d->options |= ofCentered;
    return d;
}

void insertSwitches(TDialog& dialog, const TRect& bounds, std::vector<std::string> items,
                    const TRect& captionBounds, std::string caption) {
    // The check boxes go in before their caption because the label needs a pointer to the inserted
    // control.
    insertLabelled(dialog, std::make_unique<TCheckBoxes>(bounds, std::move(items)),
                   captionBounds, std::move(caption));
}

void insertOkCancel(TDialog& dialog, const TRect& ok, const TRect& cancel) {
    dialog.insert(std::make_unique<TButton>(ok, "~O~k", cmOK, bfDefault));
    dialog.insert(std::make_unique<TButton>(cancel, "Cancel", cmCancel, bfNormal));
}

void insertCaption(TDialog& dialog, const TRect& bounds, std::string caption,
                   TView* link) {
    dialog.insert(std::make_unique<TLabel>(bounds, std::move(caption), link));
}

}  // namespace tv
