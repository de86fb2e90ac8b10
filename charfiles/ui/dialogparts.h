#pragma once
// Pieces the settings dialogs share: a control with its caption, and the Ok / Cancel pair.
#include <memory>
#include <string>

#include "platform/tv/dialog.h"
#include "platform/tv/geometry.h"

namespace charfiles {

// Inserts the "~O~k" button (default, cmOK) and the "Cancel" button (cmCancel).
void insertOkCancel(tv::TDialog& dialog, const tv::TRect& ok, const tv::TRect& cancel);

// Inserts a caption (a label) linked to link, which a click on it focuses.
void insertCaption(tv::TDialog& dialog, const tv::TRect& bounds, std::string caption,
                   tv::TView* link);

// Inserts control and then its caption; returns the control, owned by the dialog.
template <class V>
V* insertLabelled(tv::TDialog& dialog, std::unique_ptr<V> control, const tv::TRect& captionBounds,
                  std::string caption) {
    V* raw = dialog.insert(std::move(control));
    insertCaption(dialog, captionBounds, std::move(caption), raw);
    return raw;
}

}  // namespace charfiles
