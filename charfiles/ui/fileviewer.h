#pragma once
// File Viewer: a file chosen in the "Open a File" dialog on "*.*" is shown read-only in a
// scrolling window on the desktop, which Ctrl+F3 (close) takes away again.
#include <cstddef>
#include <string>

#include "platform/tv/historylist.h"
#include "platform/tv/program.h"
#include "platform/tv/textview.h"

namespace charfiles {

// The viewer window of the file at path, inserted into the desktop; nullptr (after an
// error box) when the file cannot be read or is too large to view.
tv::TFileWindow* VIEWFILE(tv::TProgram& app, const std::string& path,
                          std::size_t memoryBudget = tv::viewerMemoryBudget);
void FILEVIEWER(tv::TProgram& app, tv::THistoryLists& histories);

}  // namespace charfiles
