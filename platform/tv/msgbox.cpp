/*
 * Builds small modal dialogs and hands them to the program to run. The short forms compute a
 * centred rectangle and pass on to their Rect forms, which assemble the dialog and move it into
 * executeDialog, where it is destroyed after the run. A message box carries no data, while an
 * input box sends the caller's string through a record of one field.
 */
#include "platform/tv/msgbox.h"

#include <array>
#include <memory>
#include <vector>

#include "platform/tv/button.h"
#include "platform/tv/dialog.h"
#include "platform/tv/inputline.h"
#include "platform/tv/label.h"
#include "platform/tv/program.h"
#include "platform/tv/statictext.h"

namespace tv {

namespace {

constexpr std::array<const char*, 4> titles = {"Warning", "Error", "Information", "Confirm"};
// Names, commands and flag bits run in parallel: entry i belongs to firstButtonFlag << i, so
// 0x0400 selects entry 2, the OK button.
constexpr std::array<const char*, 4> buttonNames = {"~Y~es", "~N~o", "O~K~", "Cancel"};
constexpr std::array<Command, 4> buttonCommands = {cmYes, cmNo, cmOK, cmCancel};
constexpr std::uint16_t firstButtonFlag = mfYesButton;
constexpr std::uint16_t kindMask = 0x0003;
constexpr int buttonWidth = 10;
constexpr int buttonHeight = 2;
constexpr int buttonGap = 2;

// On a desktop of 80 by 23, a box of 40 by 9 lands at (20, 7).
TRect centredOnDesktop(TProgram& app, int width, int height) {
    const TPoint desk = app.deskTop ? app.deskTop->size : app.size;
    TRect r(0, 0, width, height);
    r.move((desk.x - width) / 2, (desk.y - height) / 2);
    return r;
}

}  // namespace

Command messageBox(TProgram& app, std::string_view msg, std::uint16_t options) {
    return messageBoxRect(app, centredOnDesktop(app, 40, 9), msg, options);
}

std::unique_ptr<TDialog> makeMessageBox(const TRect& bounds, std::string_view msg,
                                        std::uint16_t options) {
    // The mask keeps the index within 0 to 3, whatever button bits are set.
    auto dialog = std::make_unique<TDialog>(bounds, titles[options & kindMask]);
    const TPoint s = dialog->size;
    dialog->insert(std::make_unique<TStaticText>(TRect(3, 2, s.x - 2, s.y - 3), std::string(msg)));

    std::vector<std::unique_ptr<TButton>> buttons;
    int width = 0;
    for (std::size_t i = 0; i < buttonNames.size(); ++i) {
        if (!(options & (firstButtonFlag << i))) continue;
        buttons.push_back(std::make_unique<TButton>(TRect(0, 0, buttonWidth, buttonHeight),
                                                    buttonNames[i], buttonCommands[i], bfNormal));
        width += buttonWidth + buttonGap;
    }
    // width counts a gap after the last button too: two buttons make 24, so in a box 40 wide they
    // start at columns 8 and 20.
    int x = (s.x - width) / 2;
    for (auto& b : buttons) {
        b->moveTo(x, s.y - 3);
        x += buttonWidth + buttonGap;
        dialog->insert(std::move(b));
    }
    dialog->selectNext(false);
    return dialog;
}

Command messageBoxRect(TProgram& app, const TRect& bounds, std::string_view msg,
                       std::uint16_t options) {
    return app.executeDialog(makeMessageBox(bounds, msg, options), nullptr);
}

Command inputBox(TProgram& app, std::string_view title, std::string_view label, std::string& s,
                 int limit, TInputLine::TextForm form) {
    return inputBoxRect(app, centredOnDesktop(app, 60, 8), title, label, s, limit, form);
}

Command inputBoxRect(TProgram& app, const TRect& bounds, std::string_view title,
                     std::string_view label, std::string& s, int limit, TInputLine::TextForm form) {
    auto dialog = std::make_unique<TDialog>(bounds, std::string(title));
    const TPoint size = dialog->size;
    const int labelWidth = cstrlen(label);
    auto* line = dialog->insert(std::make_unique<TInputLine>(TRect(4 + labelWidth, 2, size.x - 3, 3), limit, form));
    dialog->insert(std::make_unique<TLabel>(TRect(2, 2, 3 + labelWidth, 3), std::string(label), line));
    TRect r(size.x - 24, size.y - 4, size.x - 14, size.y - 2);
    dialog->insert(std::make_unique<TButton>(r, "O~K~", cmOK, bfDefault));
    r.move(12, 0);
    dialog->insert(std::make_unique<TButton>(r, "Cancel", cmCancel, bfNormal));
    dialog->selectNext(false);
    TDataRecord rec = {s};
    const Command c = app.executeDialog(std::move(dialog), &rec);
    // On cmCancel the record was not read back, and s keeps its starting text.
    if (c != cmCancel) s = std::get<std::string>(rec.at(0));
    return c;
}

}  // namespace tv
