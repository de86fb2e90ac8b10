/*
 * Wraps the editor window so that a close command aimed at it, or at no particular window, first
 * reaches the program's hook.
 */
#include "common/ui/chatwindow.h"

#include <utility>

namespace common {

namespace {

const tv::TRect chatBounds(20, 3, 80, 20);

}  // namespace

TEDITWINDOW2::TEDITWINDOW2(const std::string& fileName, tv::TEditorServices& services, TCLOSING closing)
    : tv::TEditWindow(chatBounds, fileName, tv::wnNoNumber, services), closing_(std::move(closing)) {
    setState(tv::sfShadow, false);
}

void TEDITWINDOW2::handleEvent(tv::TEvent& event) {
    const bool closing = event.what == tv::evCommand && event.message.command == tv::cmClose &&
                         (event.message.infoPtr == nullptr || event.message.infoPtr == this);
    // The hook must hold a callable, since calling an empty std::function throws.
    if (closing) closing_(*this);
    tv::TEditWindow::handleEvent(event);
}

}  // namespace common
