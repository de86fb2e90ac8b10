#include "platform/tv/dialog.h"

namespace tv {

namespace {

// Entries 32..63 of the application palette: frame (passive, active, icons), scroll bar
// (page, icons), static text, label (normal, selected, shortcut), button (normal,
// default, selected, disabled, shortcut, shadow), cluster (normal, selected, shortcut),
// input line (normal, selected, arrows), history (button, sides, bar page, bar icons),
// list (normal, focused, selected, divider), information pane, cluster disabled, reserved.
const TPalette cpGrayDialog =
    "\x20\x21\x22\x23\x24\x25\x26\x27\x28\x29\x2A\x2B\x2C\x2D\x2E\x2F"
    "\x30\x31\x32\x33\x34\x35\x36\x37\x38\x39\x3A\x3B\x3C\x3D\x3E\x3F";

}  // namespace

TDialog::TDialog(const TRect& bounds, std::string aTitle)
    : TWindow(bounds, std::move(aTitle), wnNoNumber) {
    growMode = 0;
    flags = wfMove | wfClose;
    palette = wpGrayWindow;
}

const TPalette& TDialog::getPalette() const { return cpGrayDialog; }

void TDialog::handleEvent(TEvent& event) {
    TWindow::handleEvent(event);
    if (event.what == evKeyDown) {
        switch (event.keyDown.keyCode) {
        case kbEsc:
            putEvent(TEvent::command(cmCancel));
            clearEvent(event);
            break;
        case kbEnter:
            putEvent(TEvent::broadcast(cmDefault));
            clearEvent(event);
            break;
        default:
            break;
        }
    } else if (event.what == evCommand) {
        switch (event.message.command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
            if (state & sfModal) {
                endModal(event.message.command);
                clearEvent(event);
            }
            break;
        default:
            break;
        }
    }
}

bool TDialog::valid(Command command) { return command == cmCancel || TGroup::valid(command); }

}  // namespace tv
