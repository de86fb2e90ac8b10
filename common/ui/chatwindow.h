#pragma once
// TEDITWINDOW2: the chat window of both windowed programs, an editor window over the
// remote's Message Window's place whose text both sides type into while the link relays
// every keystroke. Its close first runs the program's hook, which ends chat mode (the
// link sends the close keystroke, so the other side's chat window closes too), and then
// closes like any editor window, which may ask whether to save the text.
#include <functional>
#include <string>

#include "platform/tv/editwindow.h"

namespace common {

class TEDITWINDOW2 : public tv::TEditWindow {
public:
    // Runs on each close command for this window (one naming no window, or this one),
    // before the window closes; window is this window.
    using TCLOSING = std::function<void(const tv::TView& window)>;

    // At (20, 3, 80, 20), window number 0, no shadow. fileName empty: an untitled chat;
    // an existing file is loaded. services outlive the window.
    TEDITWINDOW2(const std::string& fileName, tv::TEditorServices& services, TCLOSING closing);

    void handleEvent(tv::TEvent& event) override;

private:
    TCLOSING closing_;
};

}  // namespace common
