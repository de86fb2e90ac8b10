#pragma once
// TEDITWINDOW2: the chat window, an editor window over the Message Window's place. Its
// close, while keys are relayed, first stops the relay and sends the close pair, so the
// peer's chat window closes too; then it closes like any editor window (asking whether
// to save an edited text).
#include <functional>
#include <string>

#include "platform/tv/editwindow.h"
#include "platform/tv/historylist.h"
#include "platform/tv/program.h"

namespace remote {

class TEDITWINDOW2 : public tv::TEditWindow {
public:
    // endRelay runs on every close command before the window closes: while keys are
    // relayed it stops the relay and sends the close pair. services outlive the window.
    TEDITWINDOW2(const std::string& fileName, tv::TEditorServices& services, std::function<void()> endRelay);
    void handleEvent(tv::TEvent& event) override;

private:
    std::function<void()> endRelay_;
};

// The editor's messages and questions for the chat window: the view layer's boxes, and
// "Save file as" in a file dialog on "*.*" with history list 101.
tv::TEditorDialog DOEDITDIALOG(tv::TProgram& app, tv::THistoryLists& histories);

}  // namespace remote
