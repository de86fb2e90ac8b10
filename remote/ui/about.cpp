/*
 * Keeps the About box's words in one literal and has the common builder make the dialog from it.
 * The literal is split after its last \x03 because the f of "for" is a hexadecimal digit and would
 * join the escape.
 */
#include "remote/ui/about.h"

#include "common/ui/noticeboxes.h"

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

std::unique_ptr<tv::TDialog> makeAboutBox() { return common::makeAboutBox(aboutText); }

}  // namespace remote
