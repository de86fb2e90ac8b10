/*
 * Puts a single step in front of the inherited close and otherwise leaves the editor window as it
 * is.
 */
#include "remote/ui/chatwindow.h"

#include "platform/tv/saveasdialog.h"

namespace remote {

namespace {

const tv::TRect chatBounds(20, 3, 80, 20);  // the Message Window's bounds
constexpr std::uint16_t saveAsHistory = 101;

}  // namespace

TEDITWINDOW2::TEDITWINDOW2(const std::string& fileName, tv::TEditorServices& services,
                           std::function<void()> endRelay)
    : tv::TEditWindow(chatBounds, fileName, tv::wnNoNumber, services), endRelay_(std::move(endRelay)) {
    // Clears the shadow bit alone; the cast brings the int that ~ yields back to 16 bits.
    state &= static_cast<std::uint16_t>(~tv::sfShadow);
}

void TEDITWINDOW2::handleEvent(tv::TEvent& event) {
    // The event is left uncleared so that the base class still closes the window. The relay has
    // ended even if the user then cancels the save question.
    if (event.what == tv::evCommand && event.message.command == tv::cmClose) endRelay_();
    tv::TEditWindow::handleEvent(event);
}

tv::TEditorDialog DOEDITDIALOG(tv::TProgram& app, tv::THistoryLists& histories) {
    return tv::fileDialogEditorDialog(app, histories, saveAsHistory);
}

}  // namespace remote
