/*
 * Builds the dialog from one fixed text and a button. The last literal is split because "\x03f"
 * would read as a single hex escape.
 */
#include "remote/ui/about.h"

#include "platform/tv/button.h"
#include "remote/ui/windows.h"

namespace remote {

namespace {

// Character 3 centres a line.
const char* const aboutText =
    "\n"
    "\x03The Remote VORN Ver 1.0\n"
    "\n"
    "\x03The players' terminal\n"
    "\n"
    "\x03" "for the VORN combat tracker";

}  // namespace

std::unique_ptr<tv::TDialog> makeAboutBox() {
    auto dialog = makeTextBox("About", aboutText);
    // Columns 15 to 25 of 40 leave 15 on either side.
    dialog->insert(std::make_unique<tv::TButton>(tv::TRect(15, 8, 25, 10), "~O~K", tv::cmOK, tv::bfDefault));
    return dialog;
}

}  // namespace remote
