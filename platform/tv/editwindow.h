#pragma once
// File editors and their windows. A TFileEditor is a TEditor bound to a file: it reads
// the file when it is built (a file that does not exist yet starts empty), saves it
// on cmSave (asking for a name when it has none) and under a new name on cmSaveAs,
// and before its window closes or the program quits with the text modified it asks
// "%s has been modified. Save?" or "Save untitled file?": Yes saves (a failed save
// keeps the window open), No drops the changes, Cancel keeps the window open. Every
// question and error goes through the program's editor dialog function.
//
//   auto w = std::make_unique<TEditWindow>(TRect(20, 3, 80, 20), "NOTEPAD.TXT", wnNoNumber, services);
//   app.insertWindow(std::move(w));   // not inserted when the file could not be read
#include <cstdint>
#include <string>

#include "platform/tv/editor.h"
#include "platform/tv/window.h"

namespace tv {

class TProgram;

class TFileEditor : public TEditor {
public:
    // fileName empty: an untitled text. A name is made absolute against the current
    // directory; an existing file is found ignoring letter case.
    TFileEditor(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                TIndicator* indicator, TEditorServices& services, const std::string& fileName);
    ~TFileEditor() override;

    void handleEvent(TEvent& event) override;
    // cmValid: whether the file could be read; cmClose and cmQuit: the save question
    // when the text is modified.
    bool valid(Command command) override;

    // Saves to the file, or asks for a name first when untitled; false when not saved.
    bool save();
    // Asks for a name and saves under it; false when cancelled or not saved.
    bool saveAs();
    // Writes the text to fileName, reporting a failure; false when not saved.
    bool saveFile();

    const std::string& fileName() const { return fileName_; }

private:
    void loadFile();
    void report(int kind);

    std::string fileName_;
    bool isValid_ = true;
};

class TEditWindow : public TWindow {
public:
    // A window with scroll bars, an indicator and a TFileEditor on fileName (empty:
    // untitled). services must outlive the window.
    TEditWindow(const TRect& bounds, const std::string& fileName, std::int16_t number,
                TEditorServices& services);

    // The file's path, cut at the front to maxSize, or "Untitled".
    std::string getTitle(int maxSize) const override;

    TFileEditor* editor = nullptr;  // owned by the window
};

// An editor dialog function on plain message boxes of app (and an input box for
// "Save file as"), for programs that bring no dialog function of their own.
TEditorDialog defaultEditorDialog(TProgram& app);

}  // namespace tv
