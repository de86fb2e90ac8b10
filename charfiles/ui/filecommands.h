#pragma once
// File > Open and Clear All over the program's file dialog and message boxes.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "charfiles/rostercommands.h"
#include "platform/tv/historylist.h"
#include "platform/tv/program.h"

namespace charfiles {

// The history list of the "Open a File" dialogs.
inline constexpr std::uint16_t OPENHISTORY = 100;

// The file dialog titled title (name line "~N~ame", Open and Help buttons) listing what
// matches wildcard: the full path chosen, or nothing when cancelled. histories is the
// program's.
std::optional<std::string> CHOOSEFILE(tv::TProgram& app, tv::THistoryLists& histories, std::string_view wildcard,
                                      std::string_view title = "Open a File");

// File > Open: CHOOSEFILE on "*.CHR", then OPENCHARFILE on the name chosen.
void OPEN(tv::TProgram& app, tv::THistoryLists& histories, TROSTERCOMMANDS& roster);

// Opens the character file at path, asking whether to create it when it cannot be
// opened, and reporting a file of the obsolete format.
OpenOutcome OPENCHARFILE(tv::TProgram& app, TROSTERCOMMANDS& roster, const std::string& path);
// Clear All, after its question: No keeps everything; Yes, or closing the box, clears.
void CLEARALL(tv::TProgram& app, TROSTERCOMMANDS& roster);

}  // namespace charfiles
