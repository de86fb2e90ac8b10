#pragma once
// The desk tools of the ≡ and File menus: the notepad on "NOTEPAD.TXT" of the current
// directory, the calculator and the change-directory dialog. The editors' shared
// clipboard and dialog function live here for as long as the application does.
#include "platform/tv/editbuffer.h"
#include "platform/tv/editor.h"
#include "platform/tv/historylist.h"
#include "platform/tv/program.h"
#include "tracker/commands.h"

namespace tracker {

// The notepad's file, in the current directory; shut-down may delete it.
inline constexpr const char* NOTEPADFILE = "NOTEPAD.TXT";
// Where the notepad opens (the chat window too): desktop columns 20..80, rows 3..20.
extern const tv::TRect EDITORBOUNDS;
// The history list of the change-directory dialog (shared with "Save file as").
inline constexpr std::uint16_t CHDIRHISTORY = 101;

class TTOOLCOMMANDS {
public:
    // Everything given is the application's and outlives this object.
    TTOOLCOMMANDS(tv::TProgram& app, tv::THistoryLists& histories, tv::EditorPool& pool);

    // Carries out 3007, 3008 and 3010 and returns true; false for any other command.
    bool dispatch(Command command);

    // The notepad window, or the one already open on the same file brought to the front.
    void NOTEPAD();
    void CALCULATOR();
    void CHDIR();

    // The clipboard, dialog function and buffer pool every editor window of the
    // program shares.
    tv::TEditorServices& editorServices() { return editors_; }

private:
    tv::TProgram& app_;
    tv::THistoryLists& histories_;
    tv::TEditorServices editors_;
};

}  // namespace tracker
