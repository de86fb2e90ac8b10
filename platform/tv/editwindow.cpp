/*
 * Ties an editor to a file on disk and places it in a framed window. The editor loads its file
 * while it is being built and can only record a failure, which valid(cmValid) reports afterwards.
 * Saving, closing and quitting all end in saveFile() when the text is to be written, and its
 * result decides whether the close may go on. Questions and errors pass through services.ask(),
 * for which defaultEditorDialog() provides a message box version.
 */
#include "platform/tv/editwindow.h"

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/dos/paths.h"
#include "platform/tv/cp437.h"
#include "platform/tv/msgbox.h"
#include "platform/tv/program.h"
#include "platform/tv/scrollbar.h"

namespace tv {

namespace {

constexpr const char* untitledTitle = "Untitled";
constexpr std::string_view cutMark = "...";
// Room for the indicator on the bottom line of the frame, left of the scroll bar.
constexpr int indicatorLeft = 2;
constexpr int indicatorWidth = 14;
constexpr int nameLimit = 255;

// Callers test r.ok() first, so the ok case is there only to complete the switch. loadFile() also
// filters out notFound before it asks for a kind.
int failureKind(EditFileStatus status) {
    switch (status) {
    case EditFileStatus::outOfMemory: return edOutOfMemory;
    case EditFileStatus::createFailed: return edCreateError;
    case EditFileStatus::readFailed:
    case EditFileStatus::notFound: return edReadError;
    case EditFileStatus::writeFailed:
    case EditFileStatus::ok: break;
    }
    return edWriteError;
}

}  // namespace

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                         TIndicator* anIndicator, TEditorServices& aServices,
                         const std::string& fileName)
    : TEditor(bounds, aHScrollBar, aVScrollBar, anIndicator, aServices),
      fileName_(fileName.empty() ? std::string() : dos::expandPath(fileName)) {
    // Attaching comes before loading, because loadFile() works out its limit from the pool with
    // this buffer counted in.
    if (services.pool) services.pool->attach(buffer());
    if (!fileName_.empty()) loadFile();
}

TFileEditor::~TFileEditor() {
    // The buffer belongs to the base class and is still alive here, so the pool lets go of it
    // before it is destroyed.
    if (services.pool) services.pool->detach(buffer());
}

void TFileEditor::loadFile() {
    // The text may take what the other editors leave of the pool.
    const std::size_t room = services.pool ? services.pool->available() + buffer().memoryUsed() : SIZE_MAX;
    // The buffer's own use is added back because loading replaces its text: with 1000 bytes
    // available and 200 used here, the file may take 1200. Without a pool the limit is SIZE_MAX.
    const EditFileResult r = buffer().load(fileName_, room);
    // A file that does not exist yet is a new text; a file that could not be read must
    // not be edited, or saving would replace it with less than it held.
    if (!r.ok() && r.status != EditFileStatus::notFound) {
        report(failureKind(r.status));
        // A constructor has no result to return, so the failure is kept for valid(cmValid).
        isValid_ = false;
    }
    update();
}

// The dialog takes the name by reference and could change it, so it gets a copy and fileName_
// stays as it is.
void TFileEditor::report(int kind) {
    std::string name = fileName_;
    services.ask(kind, name);
}

bool TFileEditor::saveFile() {
    const EditFileResult r = buffer().save(fileName_);
    // Runs on success and failure alike, before any error box, so the indicator already shows
    // whether the text still counts as modified.
    update();
    if (r.ok()) return true;
    report(failureKind(r.status));
    return false;
}

bool TFileEditor::saveAs() {
    std::string name = fileName_;
    // With no dialog function set, ask() returns cmCancel, so nothing is renamed or written.
    if (services.ask(edSaveAs, name) == cmCancel || name.empty()) return false;
    // saveFile() writes to fileName_, so the name has to change first; it stays changed if the
    // write then fails.
    fileName_ = dos::expandPath(name);
    if (owner) owner->drawView();  // the title shows the new name
    return saveFile();
}

bool TFileEditor::save() { return fileName_.empty() ? saveAs() : saveFile(); }

// Commands other than cmValid, cmClose and cmQuit pass without a question, as does unmodified
// text.
bool TFileEditor::valid(Command command) {
    if (command == cmValid) return isValid_;
    if ((command != cmClose && command != cmQuit) || !buffer().modified()) return true;
    std::string name = fileName_;
    switch (services.ask(fileName_.empty() ? edSaveUntitled : edSaveModify, name)) {
    // A failed save, or a cancelled name question for an untitled text, returns false and so stops
    // the close.
    case cmYes: return save();
    case cmNo:
        // Dropping the mark keeps a second valid() call during the same close or quit from asking
        // again.
        buffer().setModified(false);
        update();
        return true;
    default: return false;
    }
}

void TFileEditor::handleEvent(TEvent& event) {
    // Clipboard commands are handled and cleared by the base class, so only commands it left alone
    // reach the switch below.
    TEditor::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.message.command) {
    case cmSave: save(); break;
    case cmSaveAs: saveAs(); break;
    default: return;
    }
    // The command is used up even when the save failed or was cancelled.
    clearEvent(event);
}

TEditWindow::TEditWindow(const TRect& bounds, const std::string& fileName, std::int16_t aNumber,
                         TEditorServices& services)
    : TWindow(bounds, std::string(), aNumber) {
    options |= ofTileable;
    TScrollBar* h = standardScrollBar(*this, sbHorizontal);
    // The indicator takes columns 2 to 15 of the bottom frame line and the bar starts at 18, which
    // leaves a gap of two.
    h->setBounds(TRect(indicatorLeft + indicatorWidth + 2, size.y - 1, size.x - 2, size.y));
    TScrollBar* v = standardScrollBar(*this, sbVertical);
    auto* indicator = insert(std::make_unique<TIndicator>(
        TRect(indicatorLeft, size.y - 1, indicatorLeft + indicatorWidth, size.y)));
    TRect inside = getExtent();
    // Shrinks the area by one cell on each side, so the editor does not cover the frame.
    inside.grow(-1, -1);
    // The editor comes last because its constructor already uses the bars and the indicator.
    editor = insert(std::make_unique<TFileEditor>(inside, h, v, indicator, services, fileName));
}

std::string TEditWindow::getTitle(int maxSize) const {
    // editor is still nullptr while the window is being built, and the title then falls back to
    // the untitled one.
    const std::string name = cp437::nameGlyphs(editor ? editor->fileName() : std::string());
    if (name.empty()) return untitledTitle;
    if (static_cast<int>(name.size()) <= maxSize) return name;
    // The end of the path is kept, as it holds the file name: "/docs/notes.txt" at maxSize 10
    // keeps 7 characters and becomes "...tes.txt". When maxSize leaves no room beside the mark,
    // the whole name is returned.
    const int keep = maxSize - static_cast<int>(cutMark.size());
    return keep > 0 ? std::string(cutMark) + name.substr(name.size() - static_cast<std::size_t>(keep)) : name;
}

TEditorDialog defaultEditorDialog(TProgram& app) {
    // app is captured by reference, so it must outlive the returned function.
    return [&app](int kind, std::string& name) -> Command {
        switch (kind) {
        case edOutOfMemory:
            return messageBox(app, "Not enough memory for this operation.", mfError | mfOKButton);
        case edReadError:
            return messageBox(app, "Error reading file " + name + ".", mfError | mfOKButton);
        case edWriteError:
            return messageBox(app, "Error writing file " + name + ".", mfError | mfOKButton);
        case edCreateError:
            return messageBox(app, "Error creating file " + name + ".", mfError | mfOKButton);
        case edSaveModify:
            return messageBox(app, name + " has been modified. Save?", mfInformation | mfYesNoCancel);
        case edSaveUntitled:
            return messageBox(app, "Save untitled file?", mfInformation | mfYesNoCancel);
        case edSaveAs:
            // name is both the text offered and the place for the answer, which saveAs() reads
            // after the call.
            return inputBox(app, "Save file as", "~N~ame", name, nameLimit, TInputLine::TextForm::fileName);
        default:
            return 0;
        }
    };
}

}  // namespace tv
