/*
 * Each box starts from makeNoticeBox, which returns an owned dialog that the caller still has to
 * show.
 */
#include "common/ui/noticeboxes.h"

#include "platform/tv/button.h"
#include "platform/tv/dialogparts.h"
#include "platform/tv/statictext.h"

namespace common {

namespace {

// A hex escape swallows every hex digit after it, so the literal is split before "A"; "P" is no
// hex digit and needs no split.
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
    // The text area becomes (1,1)-(39,7), rows 1 to 6, clear of the About button on rows 8 and 9.
    area.b.y -= 3;
    dialog->insert(std::make_unique<tv::TStaticText>(area, text));
    return dialog;
}

std::unique_ptr<tv::TDialog> makeAboutBox(const std::string& text) {
    auto dialog = makeNoticeBox("About", text);
    dialog->insert(std::make_unique<tv::TButton>(tv::TRect(15, 8, 25, 10), "~O~K", tv::cmOK, tv::bfDefault));
    return dialog;
}

std::unique_ptr<tv::TDialog> makeConnectBox() { return makeNoticeBox("Connect", connectText); }

}  // namespace common
