#include "charfiles/ui/dialogparts.h"

#include "platform/tv/button.h"
#include "platform/tv/label.h"

namespace charfiles {

void insertOkCancel(tv::TDialog& dialog, const tv::TRect& ok, const tv::TRect& cancel) {
    dialog.insert(std::make_unique<tv::TButton>(ok, "~O~k", tv::cmOK, tv::bfDefault));
    dialog.insert(std::make_unique<tv::TButton>(cancel, "Cancel", tv::cmCancel, tv::bfNormal));
}

void insertCaption(tv::TDialog& dialog, const tv::TRect& bounds, std::string caption,
                   tv::TView* link) {
    dialog.insert(std::make_unique<tv::TLabel>(bounds, std::move(caption), link));
}

}  // namespace charfiles
