#pragma once
// The editor dialog function of both windowed programs: the view layer's file-dialog
// one (the notepad's and the chat window's errors and questions in message boxes, "Save
// file as" in a file dialog on "*.*") on the programs' own "Save file as" history list.
#include <cstdint>

#include "platform/tv/editor.h"
#include "platform/tv/historylist.h"
#include "platform/tv/program.h"

namespace common {

// The history list of "Save file as".
inline constexpr std::uint16_t SAVEASHISTORY = 101;

// The function, on app and the program's histories (both outlive it).
tv::TEditorDialog EDITORDIALOG(tv::TProgram& app, tv::THistoryLists& histories);

}  // namespace common
