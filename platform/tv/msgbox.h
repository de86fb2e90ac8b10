#pragma once
// Message boxes: a dialog titled by its kind showing a text (word-wrapped; a line that
// starts with the character 3 is centred; '\n' or '\r' break lines) with a row of
// buttons centred along its bottom. The first button has the focus, so Enter presses
// it; Esc gives cmCancel. The box runs modally on the program's desktop and returns
// the command of the button pressed.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/tv/geometry.h"
#include "platform/tv/commands.h"
#include "platform/tv/inputline.h"

namespace tv {

class TDialog;
class TProgram;

enum : std::uint16_t {
    // The kind, which gives the title.
    mfWarning = 0x0000,      // "Warning"
    mfError = 0x0001,        // "Error"
    mfInformation = 0x0002,  // "Information"
    mfConfirmation = 0x0003, // "Confirm"
    // The buttons, shown in this order.
    mfYesButton = 0x0100,    // "~Y~es", cmYes
    mfNoButton = 0x0200,     // "~N~o", cmNo
    mfOKButton = 0x0400,     // "O~K~", cmOK
    mfCancelButton = 0x0800, // "Cancel", cmCancel
    mfYesNoCancel = mfYesButton | mfNoButton | mfCancelButton,
    mfOKCancel = mfOKButton | mfCancelButton,
};

// The box itself, for running it in a group of one's own (owner.execView).
std::unique_ptr<TDialog> makeMessageBox(const TRect& bounds, std::string_view msg,
                                        std::uint16_t options);
// A 40 by 9 box centred on the desktop.
Command messageBox(TProgram& app, std::string_view msg, std::uint16_t options);
// A box with the given bounds on the desktop.
Command messageBoxRect(TProgram& app, const TRect& bounds, std::string_view msg,
                       std::uint16_t options);

// A dialog titled title asking for one line of at most limit characters, captioned
// label, with OK and Cancel; 60 by 8, centred. s gives the starting text and, unless
// the box was cancelled, takes the answer. The line holds text of the given form (a file
// name's own bytes for TextForm::fileName).
Command inputBox(TProgram& app, std::string_view title, std::string_view label, std::string& s,
                 int limit, TInputLine::TextForm form = TInputLine::TextForm::cp437);
Command inputBoxRect(TProgram& app, const TRect& bounds, std::string_view title,
                     std::string_view label, std::string& s, int limit,
                     TInputLine::TextForm form = TInputLine::TextForm::cp437);

}  // namespace tv
