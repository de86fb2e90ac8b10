/*
 * Hands the tracker's fixed text to the common About box builder.
 */
#include "tracker/ui/about.h"

#include "common/ui/noticeboxes.h"

namespace tracker {

namespace {

// \x03 centres its line; the split literals keep the hex digits C and b out of the escape.
const char* const aboutText =
    "\x03VORN Ver 2.0\n"
    "\x03\n"
    "\x03" "Combat tracker for\n"
    "\x03twelve-segment turns\n"
    "\x03" "by the VORN team";

}  // namespace

std::unique_ptr<tv::TDialog> makeAboutBox() { return common::makeAboutBox(aboutText); }

}  // namespace tracker
