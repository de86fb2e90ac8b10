/*
 * Builds the notice boxes from one shared frame with static text; the About box adds an OK button
 * to it.
 */
#include "tracker/ui/about.h"

#include "platform/tv/button.h"
#include "platform/tv/dialogparts.h"
#include "platform/tv/statictext.h"

namespace tracker {

namespace {

// The literal is split after \x03 where the next letter is also a hex digit, such as C or b, which
// the escape would otherwise swallow.
const char* const aboutText =
    "\x03VORN Ver 2.0\n"
    "\x03\n"
    "\x03" "Combat tracker for\n"
    "\x03twelve-segment turns\n"
    "\x03" "by the VORN team";

const char* const connectText =
    "\n"
    "\x03" "Attempting to Establish\n"
    "\x03" "A Remote Link\n"
    "\n"
    "\x03Please Wait";

}  // namespace

std::unique_ptr<tv::TDialog> makeNoticeBox(std::string title, const std::string& text) {
    auto dialog = tv::makeCentredDialog(tv::TRect(0, 0, 40, 11), std::move(title));
    tv::TRect area = dialog->getExtent();
    area.grow(-1, -1);
    // Leaves rows 1 to 6 for the text, clear of a button on rows 8 and 9.
    area.b.y -= 3;
    dialog->insert(std::make_unique<tv::TStaticText>(area, text));
    return dialog;
}

std::unique_ptr<tv::TDialog> makeAboutBox() {
    auto dialog = makeNoticeBox("About", aboutText);
    dialog->insert(std::make_unique<tv::TButton>(tv::TRect(15, 8, 25, 10), "~O~K", tv::cmOK, tv::bfDefault));
    return dialog;
}

std::unique_ptr<tv::TDialog> makeConnectBox() { return makeNoticeBox("Connect", connectText); }

}  // namespace tracker
