#pragma once
// Pieces many dialogs share: controls with their captions, the Ok / Cancel pair.
#include <memory>
#include <string>
#include <vector>

#include "platform/tv/dialog.h"
#include "platform/tv/geometry.h"

namespace tv {

// An empty dialog that centres itself on the desktop.
std::unique_ptr<TDialog> makeCentredDialog(const TRect& bounds, std::string title);

// Inserts check boxes with the given items and then their caption.
void insertSwitches(TDialog& dialog, const TRect& bounds, std::vector<std::string> items,
                    const TRect& captionBounds, std::string caption);

// Inserts the "~O~k" button (default, cmOK) and the "Cancel" button (cmCancel).
void insertOkCancel(TDialog& dialog, const TRect& ok, const TRect& cancel);

// Inserts a caption (a label) linked to link, which a click on it focuses.
void insertCaption(TDialog& dialog, const TRect& bounds, std::string caption,
                   TView* link);

// Inserts control and then its caption; returns the control, owned by the dialog.
template <class V>
V* insertLabelled(TDialog& dialog, std::unique_ptr<V> control, const TRect& captionBounds,
                  std::string caption) {
    V* raw = dialog.insert(std::move(control));
    insertCaption(dialog, captionBounds, std::move(caption), raw);
    return raw;
}

}  // namespace tv
