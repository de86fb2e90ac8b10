/*
 * Builds the dialog and decides, when it is asked to close, whether the name line holds a final
 * answer or a place to look. Buttons and double clicks lead to endModal, after which the modal
 * loop asks valid. That resolves the text through getFileName and either accepts it or lists
 * another directory or wildcard and returns false, which keeps the dialog running. In the other
 * direction, the list's focus broadcasts fill the name line.
 */
#include "platform/tv/filedialog.h"

#include <memory>

#include "platform/dos/names.h"
#include "platform/dos/paths.h"
#include "platform/tv/button.h"
#include "platform/tv/filelist.h"
#include "platform/tv/history.h"
#include "platform/tv/inputline.h"
#include "platform/tv/label.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

constexpr int maxNameLength = 255;

bool isWild(std::string_view s) { return s.find_first_of("*?") != std::string_view::npos; }

// The existing directory that path names, letter case ignored; empty when none.
std::string existingDirectory(const std::string& path) { return dos::existingDirectory(path.empty() ? "/" : path); }

std::string withSlash(std::string dir) {
    if (dir.empty() || dir.back() != '/') dir += '/';
    return dir;
}

// Only spaces are cut, and a text of nothing but spaces gives an empty string. For "  A.TXT " the
// first kept index is 2 and the last is 6, so 5 characters are copied.
std::string trimmed(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// The name line: follows the entry focused in the list while it does not have the
// focus itself.
class TFileInputLine : public TInputLine {
public:
    TFileInputLine(const TRect& bounds, const std::string& wildCard)
        : TInputLine(bounds, maxNameLength, TextForm::fileName), wildCard_(wildCard) {
        // The owning group tests eventMask before it passes an event on, so the list's broadcasts
        // need this bit to get here.
        eventMask |= evBroadcast;
    }
    void handleEvent(TEvent& event) override {
        TInputLine::handleEvent(event);
        // A null infoPtr is sent for an empty list and leaves the text alone. The event is not
        // cleared, because the information pane listens to the same broadcast.
        if (event.what != evBroadcast || event.message.command != cmFileFocused ||
            (state & sfSelected) || !event.message.infoPtr)
            return;
        const auto& entry = *static_cast<const TFileEntry*>(event.message.infoPtr);
        setText(entry.isDirectory ? listedName(entry) + wildCard_ : entry.name, false);
    }

private:
    // Being a reference, it follows the wildcard when changeDirectory sets a new one.
    const std::string& wildCard_;  // the dialog's, which outlives the line
};

}  // namespace

TFileDialog::TFileDialog(std::string aWildCard, std::string title, std::string inputName,
                         std::uint16_t aOptions, std::uint16_t historyId,
                         THistoryLists& histories, std::string startDir)
    : TDialog(TRect(15, 1, 64, 20), std::move(title)), wildCard(std::move(aWildCard)) {
    options |= ofCentered;
    // A startDir that names no existing directory is not an error: the current directory takes its
    // place.
    const std::string start = existingDirectory(dos::expandPath(startDir));
    directory = withSlash(start.empty() ? dos::currentDirectory() : start);

    fileName = insert(std::make_unique<TFileInputLine>(TRect(3, 3, 31, 4), wildCard));
    fileName->setText(wildCard);
    insert(std::make_unique<TLabel>(TRect(2, 2, 3 + cstrlen(inputName), 3), inputName, fileName));
    insert(std::make_unique<THistory>(TRect(31, 3, 34, 4), fileName, histories, historyId));
    TScrollBar* bar = insert(std::make_unique<TScrollBar>(TRect(3, 14, 34, 15)));
    fileList = insert(std::make_unique<TFileList>(TRect(3, 6, 34, 14), bar));
    insert(std::make_unique<TLabel>(TRect(2, 5, 8, 6), "~F~iles", fileList));

    // The first button added becomes the default, whichever option asks for it, because addButton
    // sets flag back to bfNormal. Each call also moves r down three rows, so Open and Cancel alone
    // start at rows 3 and 6.
    std::uint8_t flag = bfDefault;
    TRect r(35, 3, 46, 5);
    auto addButton = [&](const char* text, Command cmd) {
        insert(std::make_unique<TButton>(r, text, cmd, flag));
        flag = bfNormal;
        r.move(0, 3);
    };
    if (aOptions & fdOpenButton) addButton("~O~pen", cmFileOpen);
    if (aOptions & fdOKButton) addButton("O~K~", cmFileOpen);
    if (aOptions & fdReplaceButton) addButton("~R~eplace", cmFileReplace);
    if (aOptions & fdClearButton) addButton("~C~lear", cmFileClear);
    addButton("Cancel", cmCancel);
    if (aOptions & fdHelpButton) addButton("~H~elp", cmHelp);

    infoPane = insert(std::make_unique<TFileInfoPane>(TRect(1, 16, 48, 18)));
    selectNext(false);
    // This has to come after the list and the pane are inserted, since readDirectory uses both
    // pointers.
    if (!(aOptions & fdNoLoadDir)) readDirectory();
}

void TFileDialog::readDirectory() {
    // The pane gets the new path before the list is filled, because an empty result broadcasts
    // from inside the call and makes the pane redraw.
    infoPane->directory = directory;
    infoPane->wildCard = wildCard;
    if (!fileList->readDirectory(directory, wildCard)) infoPane->hasFocused = false;
    infoPane->drawView();
}

void TFileDialog::handleEvent(TEvent& event) {
    TDialog::handleEvent(event);
    if (event.what == evCommand) {
        switch (event.message.command) {
        case cmFileOpen:
        case cmFileReplace:
        case cmFileClear:
            endModal(event.message.command);
            clearEvent(event);
            break;
        default:
            break;
        }
    } else if (event.what == evBroadcast && event.message.command == cmFileDoubleClicked) {
        // The double click is posted as a command instead of ending the dialog here, so it takes
        // the same path as the Open button.
        putEvent(TEvent::command(cmFileOpen));
        clearEvent(event);
    }
}

// Completes the typed text from the wildcard, case by case: an existing directory and a name with
// an extension are returned as they are, and the rest borrow what they lack.
std::string TFileDialog::getFileName() const {
    const std::string typed = trimmed(fileName->data);
    const std::string path = dos::expandPath(typed, directory);
    if (!existingDirectory(path).empty()) return path;
    const dos::PathParts p = dos::splitPath(path);
    if (!p.name.empty() && !p.ext.empty()) return path;
    const dos::PathParts wild = dos::splitPath(wildCard);
    // Without a name the wildcard's name stands in, and a typed extension wins over the
    // wildcard's.
    if (p.name.empty()) return p.dir + wild.name + (p.ext.empty() ? wild.ext : p.ext);
    // A wild name without an extension stays a wildcard: "A*" with "*.GRP" gives "A*.GRP".
    if (isWild(p.name)) return p.dir + p.name + wild.ext;
    // "NOTES" with "*.CHR" is "NOTES.CHR"; with "*.*" it stays "NOTES" (no DOS-style
    // empty extension: "NOTES." would be another file here).
    std::string ext;
    for (char c : wild.ext)
        if (c != '*' && c != '?') ext += c;
    return p.dir + p.name + (ext == "." ? "" : ext);
}

void TFileDialog::report(std::string_view msg) {
    TRect r(0, 0, 40, 9);
    // Centres the box in the owner: in one of 80 by 25 cells the 40 by 9 box moves to column 20,
    // row 8. The owner also runs it, so without an owner nothing is shown.
    if (owner) r.move((owner->size.x - r.b.x) / 2, (owner->size.y - r.b.y) / 2);
    auto box = makeMessageBox(r, msg, mfError | mfOKButton);
    if (owner) owner->execView(*box);
}

bool TFileDialog::changeDirectory(const std::string& dir, const std::string& wild, Command command) {
    const std::string found = existingDirectory(dir);
    if (found.empty()) {
        report("Invalid directory.");
        return false;
    }
    // The members change only once the directory has been found, so after a failure the old
    // listing and its path still agree.
    directory = withSlash(found);
    wildCard = wild;
    if (command != cmFileInit) fileList->select();
    readDirectory();
    return true;
}

// Returning false means "stay open", not just "wrong input": a successful change of directory or
// wildcard also returns false, so that the modal loop goes on with the new list.
bool TFileDialog::valid(Command command) {
    if (command == cmValid) return true;
    if (!TDialog::valid(command)) return false;
    // These two commands need no file name, so the line may hold anything.
    if (command == cmCancel || command == cmFileClear) return true;
    const std::string name = getFileName();
    if (isWild(name)) {
        const dos::PathParts p = dos::splitPath(name);
        changeDirectory(p.dir, p.name + p.ext, command);
        return false;
    }
    if (!existingDirectory(name).empty()) {
        changeDirectory(name, wildCard, command);
        return false;
    }
    const dos::PathParts p = dos::splitPath(name);
    // The file itself need not exist, but its directory must, so a new name can be entered.
    if (p.name.empty() || existingDirectory(p.dir).empty()) {
        report("Invalid file name.");
        return false;
    }
    return true;
}

void TFileDialog::getData(TDataRecord& rec, std::size_t& pos) { writeField(rec, pos, getFileName()); }

void TFileDialog::setData(const TDataRecord& rec, std::size_t& pos) {
    fileName->setText(readField<std::string>(rec, pos));
    // valid is called for its side effect of listing the directory with the new wildcard; the
    // result is not needed.
    if (isWild(fileName->data)) valid(cmFileInit);
    fileName->select();
}

}  // namespace tv
