#pragma once
// The profile on the text screen, for when graphics is not available: the numbers and
// disadvantages on a first page, then the powers on two more, each page shown until a
// key is pressed. The caller suspends its own screen before and redraws it after.
#include <string_view>

#include "charfiles/records.h"
#include "charfiles/scrpak.h"

namespace charfiles {

void SHOWTEXTPROFILE(TTEXTSCREEN& screen, const CHAREXTENDEDTYPE& profile, std::string_view name);

}  // namespace charfiles
