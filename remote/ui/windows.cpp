/*
 * Builds a centred dialog around a static text; the Connect box is that dialog with fixed wording.
 */
#include "remote/ui/windows.h"

#include "platform/tv/statictext.h"

namespace remote {

std::unique_ptr<tv::TDialog> makeTextBox(std::string title, std::string text) {
    auto dialog = std::make_unique<tv::TDialog>(tv::TRect(0, 0, 40, 11), std::move(title));
    dialog->options |= tv::ofCentered;
    tv::TRect inside = dialog->getExtent();
    // The frame's cells go first, leaving (1, 1, 39, 10); three rows less make the text 38 by 6.
    inside.grow(-1, -1);
    inside.b.y -= 3;
    dialog->insert(std::make_unique<tv::TStaticText>(inside, std::move(text)));
    return dialog;
}

std::unique_ptr<tv::TDialog> makeConnectBox() {
    return makeTextBox("Connect", "\n\x03" "Attempting to Establish\n\x03" "A Remote Link\n\n\x03Please Wait");
}

}  // namespace remote
