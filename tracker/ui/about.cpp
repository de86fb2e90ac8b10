#include "tracker/ui/about.h"

#include "platform/tv/button.h"
#include "platform/tv/dialogparts.h"
#include "platform/tv/statictext.h"

namespace tracker {

namespace {

const char* const aboutText =
    "\x03VORN Ver 2.0\n"
    "\x03\n"
    "\x03" "Combat tracker for\n"
    "\x03twelve-segment turns\n"
    "\x03" "by the VORN team";

}  // namespace

std::unique_ptr<tv::TDialog> makeAboutBox() {
    auto dialog = tv::makeCentredDialog(tv::TRect(0, 0, 40, 11), "About");
    tv::TRect text = dialog->getExtent();
    text.grow(-1, -1);
    text.b.y -= 3;
    dialog->insert(std::make_unique<tv::TStaticText>(text, aboutText));
    dialog->insert(std::make_unique<tv::TButton>(tv::TRect(15, 8, 25, 10), "~O~K", tv::cmOK, tv::bfDefault));
    return dialog;
}

}  // namespace tracker
