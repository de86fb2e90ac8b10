/*
 * Builds the pieces that settings dialogs have in common. The dialog owns what is inserted; the
 * pointer a caption keeps to its control is only a link.
 */
#include "charfiles/ui/dialogparts.h"

#include "platform/tv/button.h"
#include "platform/tv/cluster.h"
#include "platform/tv/label.h"

namespace charfiles {

std::unique_ptr<tv::TDialog> makeCentredDialog(const tv::TRect& bounds, std::string title) {
    auto d = std::make_unique<tv::TDialog>(bounds, std::move(title));
    // Centring overrides the position in bounds, so only its width and height matter.
    d->options |= tv::ofCentered;
    return d;
}

void insertSwitches(tv::TDialog& dialog, const tv::TRect& bounds, std::vector<std::string> items,
                    const tv::TRect& captionBounds, std::string caption) {
    // The check boxes go in before their caption, which needs a pointer to them.
    insertLabelled(dialog, std::make_unique<tv::TCheckBoxes>(bounds, std::move(items)),
                   captionBounds, std::move(caption));
}

void insertOkCancel(tv::TDialog& dialog, const tv::TRect& ok, const tv::TRect& cancel) {
    // As the default button, Ok also answers Enter pressed in another control.
    dialog.insert(std::make_unique<tv::TButton>(ok, "~O~k", tv::cmOK, tv::bfDefault));
    dialog.insert(std::make_unique<tv::TButton>(cancel, "Cancel", tv::cmCancel, tv::bfNormal));
}

void insertCaption(tv::TDialog& dialog, const tv::TRect& bounds, std::string caption,
                   tv::TView* link) {
    dialog.insert(std::make_unique<tv::TLabel>(bounds, std::move(caption), link));
}

}  // namespace charfiles
