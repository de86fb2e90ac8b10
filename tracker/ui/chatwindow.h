#pragma once
// TEDITWINDOW2: the chat window, an editor window whose text both sides type into while
// the link relays every keystroke. Its close ends chat mode first (the link sends the
// close keystroke, so the other side's chat window closes too) and then closes like any
// editor window, which may ask whether to save the text.
#include <string>

#include "platform/tv/editwindow.h"

namespace tracker {

// What a chat window's close asks of the link.
class TCHATLINK {
public:
    virtual ~TCHATLINK() = default;
    // A chat window closes: when it is the open chat's window, chat mode ends and the
    // close keystroke goes to the other side; nothing for a window left open after its
    // chat ended (its save question cancelled), or when chat mode has already ended.
    virtual void chatClosing(const tv::TView& window) = 0;
};

class TEDITWINDOW2 : public tv::TEditWindow {
public:
    // Where the notepad opens (EDITORBOUNDS), window number 0, no shadow. fileName
    // empty: an untitled chat; an existing file is loaded. services and link outlive
    // the window.
    TEDITWINDOW2(const std::string& fileName, tv::TEditorServices& services, TCHATLINK& link);

    void handleEvent(tv::TEvent& event) override;

private:
    TCHATLINK& link_;
};

}  // namespace tracker
