#pragma once
// An editor dialog function whose "Save file as" is a file dialog on "*.*" (a name
// input captioned "~N~ame", an OK button, the given history list); every other question
// and message is the standard box of defaultEditorDialog.
#include <cstdint>

#include "platform/tv/editor.h"
#include "platform/tv/historylist.h"
#include "platform/tv/program.h"

namespace tv {

// app and histories outlive the function.
TEditorDialog fileDialogEditorDialog(TProgram& app, THistoryLists& histories, std::uint16_t saveAsHistory);

}  // namespace tv
