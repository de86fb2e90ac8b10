#pragma once
// TFileDialog: asks for a file name. It has a name line (with a history list), a list
// of the files in the current directory that match the wildcard together with the
// subdirectories and the parent, an information pane, and the buttons its options ask
// for. Focusing a list entry puts its name into the line (a directory as "dir/" plus
// the wildcard). Ending the dialog with a wildcard or a directory in the line changes
// the list instead of closing: so Enter on a directory goes into it, and typing
// "*.GRP" lists the group files. A name without an extension takes the wildcard's.
// The data field is the file name (getFileName); a wildcard given as data is applied.
#include <cstdint>
#include <string>

#include "platform/tv/dialog.h"

namespace tv {

class TInputLine;
class TFileList;
class TFileInfoPane;
class THistoryLists;

// Commands of the file dialog's buttons (besides cmCancel and cmHelp); cmFileInit
// applies a wildcard without moving the focus.
enum : Command { cmFileOpen = 1001, cmFileInit = 1004, cmFileReplace = 1005, cmFileClear = 1006 };

// Options: which buttons the dialog has.
enum : std::uint16_t {
    fdOKButton = 0x0001,       // "O~K~"
    fdOpenButton = 0x0002,     // "~O~pen"
    fdReplaceButton = 0x0004,  // "~R~eplace"
    fdClearButton = 0x0008,    // "~C~lear"
    fdHelpButton = 0x0010,     // "~H~elp"
    fdNoLoadDir = 0x0100,      // do not read the directory at construction
};

class TFileDialog : public TDialog {
public:
    // histories belongs to the program. startDir empty: the current directory.
    TFileDialog(std::string wildCard, std::string title, std::string inputName,
                std::uint16_t aOptions, std::uint16_t historyId, THistoryLists& histories,
                std::string startDir = {});

    void handleEvent(TEvent& event) override;
    bool valid(Command command) override;
    std::size_t dataSize() const override { return 1; }
    void getData(TDataRecord& rec, std::size_t& pos) override;
    void setData(const TDataRecord& rec, std::size_t& pos) override;

    // The full path the name line stands for: relative names are taken in directory,
    // and a name without an extension gets the wildcard's (a directory stays as it is).
    std::string getFileName() const;
    // Lists directory with wildCard again.
    void readDirectory();

    std::string wildCard;
    std::string directory;  // absolute, ending in '/'
    TInputLine* fileName;
    TFileList* fileList;
    TFileInfoPane* infoPane;

private:
    // Shows msg in an error box over the dialog.
    void report(std::string_view msg);
    // Changes to dir (an existing directory, letter case ignored) with wild; false after
    // telling the user when there is no such directory.
    bool changeDirectory(const std::string& dir, const std::string& wild, Command command);
};

}  // namespace tv
