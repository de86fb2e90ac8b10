/*
 * An editor window that tells the link of its closing before the base class acts on it.
 */
#include "tracker/ui/chatwindow.h"

#include "tracker/ui/toolcommands.h"

namespace tracker {

TEDITWINDOW2::TEDITWINDOW2(const std::string& fileName, tv::TEditorServices& services, TCHATLINK& link)
    : tv::TEditWindow(EDITORBOUNDS, fileName, tv::wnNoNumber, services), link_(link) {
    setState(tv::sfShadow, false);
}

void TEDITWINDOW2::handleEvent(tv::TEvent& event) {
    const bool closing = event.what == tv::evCommand && event.message.command == tv::cmClose &&
                         (event.message.infoPtr == nullptr || event.message.infoPtr == this);
    // Must come before the base call, which may destroy this window; a close addressed to another
    // window is ignored.
    if (closing) link_.chatClosing(*this);
    tv::TEditWindow::handleEvent(event);
}

}  // namespace tracker
